/*
 * Turns the two tagged texts that the servers answer with into settings, and address templates
 * into usable addresses. The bootstrap answer gives the API, CDN and file hosts; the launch answer
 * gives the resolution table, content addresses, ad values and offerwall slots. Addresses are
 * stored with their placeholders and pass through ConvertUrl at each read, so they take the hosts
 * and resolution type current then. The mutex is recursive because applying a launch answer parses
 * the table and logs converted addresses, and both lock again.
 */
#include "data/settings/AppValues.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/PrefKeys.h"
#include "data/TagText.h"
#include "data/settings/Config.h"
#include "data/settings/Deployment.h"
#include "data/settings/Language.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace seoga {
namespace {

/// The folders of the resolution types on the content server.
constexpr std::array<std::string_view, 3> kResolutionFolders{"450", "720", "900"};
// The last index of both kResolutionFolders and m_resFiles. One m_nResFileType indexes the two, so
// they must keep the same length.
constexpr int kHighestResFileType = 2;

/// The device's language as the common platform numbers it.
int LanguageNumber() {
    constexpr int kKorean = 23, kEnglish = 10, kOther = 0;
    const std::string language = Device::Language();
    return language == "ko" ? kKorean : language == "en" ? kEnglish : kOther;
}

// Draws anew at each call, so the API, CDN and file hosts need not share a position in their
// lists. The index stays in range only if Random::Int leaves out its upper bound.
std::string DrawHost(std::string_view a_strList) {
    const std::vector<std::string> hosts = TagText::Split(a_strList);
    return hosts[Random::Int(0, int(hosts.size()))];
}

/// Old content still names its former hosts.
void ReplaceLegacyHosts(HString& a_url) {
    for (const char* port : {":780", ""}) {
        for (const char* key : {"LEGACY_CDN_HOST_1", "LEGACY_CDN_HOST_2"}) {
            const std::string host = Config::GetString(key);
            if (!host.empty()) a_url.Replace("http://" + host + port, "[CDN_URL]");
        }
    }
}

}  // namespace

AppValues::AppValues()
    : strAppPackageName(Config::GetString("APP_PKG_NAME")),
      strUpdatePopupMessage(Language::GetString("UPDATE_POPUP_MESSAGE")),
      strRuvoNovelNo(Config::GetString("RUVO_NOVEL_NO")),
      m_strMelkoApiXWURL(Language::GetString("MELKO_API_XW_URL")),
      m_strGameApiURL(Language::GetString("GAME_API_URL")),
      m_strGameApiXWURL(Language::GetString("GAME_API_XW_URL")),
      m_strFileApiURL(Language::GetString("FILE_API_URL")),
      m_strUploadFileURL(Language::GetString("UPLOAD_FILE_URL")) {}

void AppValues::FromMelkoDataString(std::string_view a_strData) {
    const std::scoped_lock lock(m_mutex);
    // The CDN list for the device's language is preferred: CDN_URL_23 on a Korean device. CDN_URL
    // serves when that text is empty.
    const std::string localCdn = TagText::Text(a_strData, fmt::format("CDN_URL_{}", LanguageNumber()));
    m_strMelkoApiBaseURL = DrawHost(TagText::Text(a_strData, "API_URL"));
    m_strMelkoCdnBaseURL = DrawHost(localCdn.empty() ? TagText::Text(a_strData, "CDN_URL") : localCdn);
    m_strMelkoFileBaseURL = DrawHost(TagText::Text(a_strData, "FILE_URL"));
}

void AppValues::FromDataString(std::string_view a_strData) {
    if (a_strData.empty()) return;
    const std::scoped_lock lock(m_mutex);
    // Must come before ReadContentValues, which builds the bundle address from the resolution type
    // settled here. After a usable table the type is 2 and the folder 900; otherwise the type
    // stays as it was, at first 0, which gives 450.
    OnParsingResFile(a_strData);

    strAppVerLatest = TagText::Text(a_strData, "APP_LATEST_VER");
    strIosAppNo = TagText::Text(a_strData, "IOS_APP_NO");
    m_strMarketUrlAnd = TagText::Text(a_strData, "MARKET_URL_AND");
    m_strMarketUrlIos = TagText::Text(a_strData, "MARKET_URL_IOS");
    bAllowGuestLogin = TagText::Int(a_strData, "ALLOW_GUEST_LOGIN") != 0;
    ReadContentValues(a_strData);
    ReadAdValues(a_strData);
    ReadOfferwallSlots(a_strData);

    Log::Info("RES_INFO_URL : {}", strResInfoUrl());
    Log::Info("APP_INFO_URL : {}", strAppInfoUrl());
}

void AppValues::ReadContentValues(std::string_view a_strData) {
    nAppLastScene = TagText::Int(a_strData, "LAST_SCENE");
    m_strResInfoUrl = TagText::Text(a_strData, "RES_INFO_URL");
    strResInfoKey = TagText::Text(a_strData, "RES_INFO_KEY");
    m_strAppInfoUrl = TagText::Text(a_strData, "APP_INFO_URL");
    strAppInfoKey = TagText::Text(a_strData, "APP_INFO_KEY");
    m_strAppCDNUrl = TagText::Text(a_strData, "APP_CDN_URL");
    strBuyGoldPopupText = TagText::Text(a_strData, "BUY_GOLD_POPUP_TEXT");
    strLobbyBubbleMessages = TagText::Split(TagText::Text(a_strData, "LOBBY_BUBBLE_MESSAGE"));

    const std::string bundleURL = TagText::Text(a_strData, "ASSET_BUNDLE_URL");
    bUseAssetBundle = TagText::Int(a_strData, "USE_ASSET_BUNDLE") != 0;
    // Noted apart, since the joined address below is not empty even without a URL: it would read
    // "/900/" for type 2.
    m_bNamesAssetbundleURL = !bundleURL.empty();
    m_strAssetbundleURL = fmt::format("{}/{}/", bundleURL, kResolutionFolders[m_nResFileType]);
}

void AppValues::ReadAdValues(std::string_view a_strData) {
    nMovieAdsSceneCount = TagText::Int(a_strData, "FAD_SCENE_COUNT");
    nMovieAdMaxCountPerDay = TagText::Int(a_strData, "MOVIE_AD_MAX_COUNT_PER_DAY", kDefaultMovieAdsPerDay);
    strMovieAdPriority = TagText::Text(a_strData, "MOVIE_AD_PRIORITY");
    bUseFad = TagText::Int(a_strData, "USE_FAD_POPUP") != 0;
    bUseQuitPopup = TagText::Int(a_strData, "USE_QUIT_POPUP") != 0;
    bUseAdmobBanner = TagText::Int(a_strData, "ADMOB_USE_BANNER") != 0;
    bUseAdmobFad = TagText::Int(a_strData, "ADMOB_USE_FAD") != 0;
    strAdmobBannerAdid = TagText::Text(a_strData, "ADMOB_BANNER_ADID");
    strAdmobFadAdid = TagText::Text(a_strData, "ADMOB_FAD_ADID");
    strAdmobVideoAdid = TagText::Text(a_strData, "ADMOB_VIDEO_ADID");
    strAdmobBannerHeight = TagText::Text(a_strData, "ADMOB_BANNER_HEIGHT");
}

void AppValues::ReadOfferwallSlots(std::string_view a_strData) {
    const std::string_view platform = DataManager::shared().bIsIOS ? "_IOS" : "";
    nFreeChargeMainIndex = TagText::Int(a_strData, fmt::format("FREE_CHARGE_MAIN_INDEX{}", platform), 1);
    // A slot that the answer lacks gets its own number as provider. Slot 2 is read from
    // FREE_CHARGE_INDEX_IOS_2 on iOS and from FREE_CHARGE_INDEX_2 elsewhere, and lands at index 1.
    for (int slot = 1; slot <= std::ssize(nFreeChargeIndex); ++slot)
        nFreeChargeIndex[slot - 1] =
            TagText::Int(a_strData, fmt::format("FREE_CHARGE_INDEX{}_{}", platform, slot), slot);
}

void AppValues::OnParsingResFile(std::string_view a_strData) {
    const std::scoped_lock lock(m_mutex);
    const auto list = [a_strData](std::string_view a_strKey) {
        return TagText::Split(TagText::Text(a_strData, a_strKey), ",");
    };
    const std::array lists{
        list("RES_FILE_RESOLUTION"),       list("RES_FILE_SCALE_BG"),           list("RES_FILE_SCALE_ACTOR"),
        list("RES_FILE_SCALE_EXTRA"),      list("RES_FILE_SCALE_ILLUST"),       list("RES_FILE_SPRITE_CACHE_SIZE"),
        list("RES_FILE_AUDIO_CACHE_SIZE"), list("RES_FILE_PRELOAD_LINE_COUNT"),
    };
    const auto& [resolution, bg, actor, extra, illust, spriteCache, audioCache, preload] = lists;
    const auto isUneven = [length = resolution.size()](const auto& a_list) { return a_list.size() != length; };
    // Checked before anything is written, so a refused answer leaves both the table and the type
    // alone. A list of 3 beside one of 2 is refused; eight lists of 4 pass, and their fourth
    // entries are ignored.
    if (resolution.size() < m_resFiles.size() || std::ranges::any_of(lists, isUneven)) return;

    for (std::size_t i = 0; i < m_resFiles.size(); ++i) {
        m_resFiles[i] = {HString::ToAtoi(resolution[i]), HString::ToAtof(bg[i]),     HString::ToAtof(actor[i]),
                         HString::ToAtof(extra[i]),      HString::ToAtof(illust[i]), HString::ToAtol(spriteCache[i]),
                         HString::ToAtol(audioCache[i]), HString::ToAtoi(preload[i])};
    }

    // Bundles that were fetched for another resolution are of no use.
    if (DataManager::GetInt("RES_FILE_TYPE_CUR", kHighestResFileType) != kHighestResFileType)
        DataManager::SetInt(PrefKey::kRedownloadBundles, 1);
    m_nResFileType = kHighestResFileType;
    Log::Info("RES_FILE_TYPE_CUR : {}", m_nResFileType);
}

std::string AppValues::ConvertUrl(std::string_view a_strURL) const {
    const std::scoped_lock lock(m_mutex);
    HString url(a_strURL);
    ReplaceLegacyHosts(url);
    // Follows the legacy step, which may have put [CDN_URL] in. The replacements run in turn, so a
    // host that itself contains a later placeholder, such as [RESOLUTION], has that filled in too.
    url.Replace("[API_URL]", m_strMelkoApiBaseURL);
    url.Replace("[CDN_URL]", m_strMelkoCdnBaseURL);
    url.Replace("[FILE_URL]", m_strMelkoFileBaseURL);
    url.Replace("[PKG_NAME]", strAppPackageName);
    url.Replace("[RESOLUTION]", kResolutionFolders[m_nResFileType]);
    url.Replace("[IOS_APP_NO]", strIosAppNo);
    return std::move(url).String();
}

std::string AppValues::MelkoApiUrl() {
    // Taken from the deployment and not from an answer, so it is usable before the bootstrap. One
    // trailing slash is dropped, to avoid a double one in the joined address.
    std::string_view base = Deployment::shared().strPlatformBaseURL;
    if (base.ends_with('/')) base.remove_suffix(1);
    return fmt::format("{}/melko/api/common/melko_api.php", base);
}

int AppValues::nResFileType() const {
    const std::scoped_lock lock(m_mutex);
    return m_nResFileType;
}

// Returns a copy made under the lock, so a worker does not read a row while an answer rewrites it.
AppValues::ResFile AppValues::CurrentResFile() const {
    const std::scoped_lock lock(m_mutex);
    return m_resFiles[m_nResFileType];
}

float AppValues::fAppVer() const {
    return HString::ToAtof(strAppVer);
}

float AppValues::fAppVerLatest() const {
    return HString::ToAtof(strAppVerLatest);
}

}  // namespace seoga
