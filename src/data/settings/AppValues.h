#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace seoga {

/// The settings that the servers may change. The bootstrap and launch answers replace them on the main thread;
/// a value that an answer lacks falls back to its default. Parsing never fails.
/// A live answer may come at any time, so workers use only ConvertUrl and the values of the resolution type.
class AppValues {
public:
    /// The values of one resolution type.
    struct ResFile {
        int nResolution;
        float fScaleBG, fScaleActor, fScaleExtra, fScaleIllust;
        std::int64_t lSpriteCacheSize, lAudioCacheSize;
        int nPreloadLineCount;
    };

    AppValues();

    /// Applies the <AppValues> of a bootstrap answer, drawing one of the hosts that each address lists.
    void FromMelkoDataString(std::string_view a_strData);
    /// Applies the <AppValues> of a launch answer. The empty text changes nothing.
    void FromDataString(std::string_view a_strData);
    /// Replaces the resolution table as a whole, or not at all when its lists are uneven or too short.
    void OnParsingResFile(std::string_view a_strData);

    /// Fills in [API_URL], [CDN_URL], [FILE_URL], [PKG_NAME], [RESOLUTION] and [IOS_APP_NO].
    std::string ConvertUrl(std::string_view a_strURL) const;

    /// The common platform's API.
    static std::string MelkoApiUrl();
    const std::string& strMelkoApiBaseURL() const { return m_strMelkoApiBaseURL; }
    const std::string& strMelkoCdnBaseURL() const { return m_strMelkoCdnBaseURL; }
    const std::string& strMelkoFileBaseURL() const { return m_strMelkoFileBaseURL; }

    std::string strMelkoApiXWURL() const { return ConvertUrl(m_strMelkoApiXWURL); }
    std::string strGameApiURL() const { return ConvertUrl(m_strGameApiURL); }
    std::string strGameApiXWURL() const { return ConvertUrl(m_strGameApiXWURL); }
    std::string strFileApiURL() const { return ConvertUrl(m_strFileApiURL); }
    std::string strUploadFileURL() const { return ConvertUrl(m_strUploadFileURL); }
    std::string strAppCDNUrl() const { return ConvertUrl(m_strAppCDNUrl); }
    std::string strResInfoUrl() const { return ConvertUrl(m_strResInfoUrl); }
    std::string strAppInfoUrl() const { return ConvertUrl(m_strAppInfoUrl); }
    std::string strMarketUrlAnd() const { return ConvertUrl(m_strMarketUrlAnd); }
    std::string strMarketUrlIos() const { return ConvertUrl(m_strMarketUrlIos); }
    /// Ends in the resolution's folder and "/". Empty only until launch settings are applied.
    std::string strAssetbundleURL() const { return ConvertUrl(m_strAssetbundleURL); }
    /// Whether the launch settings say where the bundles are.
    bool NamesAssetbundleURL() const { return m_bNamesAssetbundleURL; }

    int nResFileType() const;
    float fSprRenScaleBG() const { return CurrentResFile().fScaleBG; }
    float fSprRenScaleActor() const { return CurrentResFile().fScaleActor; }
    float fSprRenScaleExtra() const { return CurrentResFile().fScaleExtra; }
    float fSprRenScaleIllust() const { return CurrentResFile().fScaleIllust; }
    std::int64_t lSpriteCacheSize() const { return CurrentResFile().lSpriteCacheSize; }
    std::int64_t lAudioCacheSize() const { return CurrentResFile().lAudioCacheSize; }
    int nPreloadLineCount() const { return CurrentResFile().nPreloadLineCount; }

    float fAppVer() const;
    float fAppVerLatest() const;

    // The app
    std::string strAppVer = "1.0";
    std::string strAppVerLatest = "0.5";
    std::string strAppPackageName;
    std::string strIosAppNo;
    std::string strUpdatePopupMessage;
    bool bAllowGuestLogin = false;

    // Content. An empty key means that the file is not enciphered.
    std::string strRuvoNovelNo;
    int nAppLastScene = 0;
    bool bUseAssetBundle = false;
    std::string strResInfoKey;
    std::string strAppInfoKey;
    std::vector<std::string> strLobbyBubbleMessages;
    std::string strBuyGoldPopupText;

    // Ads
    /// The episode ends to one interstitial.
    int nMovieAdsSceneCount = 0;
    int nMovieAdMaxCountPerDay = kDefaultMovieAdsPerDay;
    std::string strMovieAdPriority;
    bool bUseFad = true;
    bool bUseQuitPopup = true;
    bool bUseAdmobBanner = false;
    bool bUseAdmobFad = false;
    std::string strAdmobBannerAdid;
    std::string strAdmobFadAdid;
    std::string strAdmobVideoAdid;
    std::string strAdmobBannerHeight;

    // Offerwalls: the main slot, and the provider of each slot
    int nFreeChargeMainIndex = 0;
    std::array<int, 4> nFreeChargeIndex{1, 2, 3, 4};

private:
    static constexpr int kDefaultMovieAdsPerDay = 5;

    ResFile CurrentResFile() const;
    void ReadContentValues(std::string_view a_strData);
    void ReadAdValues(std::string_view a_strData);
    void ReadOfferwallSlots(std::string_view a_strData);

    /// Held while an answer is applied, and by what workers may call.
    mutable std::recursive_mutex m_mutex;

    std::string m_strMelkoApiBaseURL;
    std::string m_strMelkoCdnBaseURL;
    std::string m_strMelkoFileBaseURL;

    std::string m_strMelkoApiXWURL;
    std::string m_strGameApiURL;
    std::string m_strGameApiXWURL;
    std::string m_strFileApiURL;
    std::string m_strUploadFileURL;
    std::string m_strAssetbundleURL;
    std::string m_strAppCDNUrl;
    std::string m_strResInfoUrl;
    std::string m_strAppInfoUrl;
    std::string m_strMarketUrlAnd;
    std::string m_strMarketUrlIos;
    bool m_bNamesAssetbundleURL = false;

    int m_nResFileType = 0;
    std::array<ResFile, 3> m_resFiles{{
        {450, 2, 2, 2, 2, 10'000'000, 1'000'000, 2},
        {720, 1.25f, 1.25f, 1.25f, 1.25f, 20'000'000, 1'000'000, 6},
        {1080, 1.25f, 1, 1.25f, 1, 30'000'000, 1'000'000, 10},
    }};
};

}  // namespace seoga
