#pragma once

#include "data/content/AssetBundles.h"
#include "data/content/Catalogue.h"
#include "data/content/ContentDebug.h"
#include "data/content/ContentStart.h"
#include "data/content/PicturesAhead.h"
#include "data/content/ResCache.h"
#include "data/sound/SoundManager.h"

namespace seoga {

class AudioServer;

/// The app's content: the catalogue's records, the bundles, and every picture and sound by name. A name that holds
/// "://" is a web address, and any other an asset of the bundles. A load that fails logs a warning. Main thread only,
/// but for the operations that say otherwise.
///
///     m_imageBG->SetSprite(ResManager::shared().LoadSprite("hero_bg", 1)->sprite);
///     ResManager::shared().PrepareSprite("bg7", nullptr, {}, 0, line);
class ResManager : public Component, public Catalogue, public AssetBundles, public ContentDebug {
public:
    /// With a ResultCode::Content.
    using CallbackFuncInit = std::function<void(int a_nRcode)>;
    using CallbackFunc = SoundManager::CallbackFunc;
    using CallbackFuncSprite = seoga::CallbackFuncSprite;
    using CallbackFuncAudioClip = seoga::CallbackFuncAudioClip;
    using LoadSpriteItem = seoga::LoadSpriteItem;
    using LoadAudioClipItem = seoga::LoadAudioClipItem;
    static constexpr int NonClearCacheVal = UseLine::kStay;

    static inline Current<ResManager> current;
    /// Any thread, once the main thread has made the first call.
    static ResManager& shared();
    ResManager();

    /// Counts the missing bundles and fetches the catalogue and the position database. Calls back once, later.
    void Init(CallbackFuncInit a_cb);
    /// None until both the catalogue's start and the count of missing bundles have ended.
    std::optional<int> InitResult() const { return IsCountingAssetBundles() ? std::nullopt : m_start.Result(); }
    /// Whether they have ended well, so that the records and NeedFileDownload can be relied on.
    bool IsReady() const { return InitResult() == ResultCode::Content::kReady; }
    void StartDownloadAssetBundles() { StartRoutine(DownloadAssetBundle()); }

    /// Loads at once, even from the web. Never null. Cached only for a use line above 0; a cached entry keeps its line.
    LoadSpriteItemPtr LoadSprite(std::string_view a_strResourceName, int a_nUseLine);

    /// Decodes these bundled pictures on the engine's threads, for a screen that will load them at once, and holds them
    /// while the answer lives: LoadSprite of one of them then takes the picture decoded here, from the bundle that it
    /// takes itself, and waits for one still being decoded instead of decoding it again. The caches and their budget
    /// are not touched, so LoadSprite caches the picture as it would have. Web addresses are passed over.
    PicturesAhead DecodeAhead(std::span<const std::string> a_ltNames);

    /// @name Preparing; any thread
    /// Requests for one name share a load. The callback may be null; else it comes once, later, on the main thread,
    /// after a failure too. Null or false, and no callback, when the cache has no room for that use line.
    /// @{
    LoadSpriteItemPtr PrepareSprite(std::string_view a_strResourceName, CallbackFuncSprite a_cb, std::any a_objArg,
                                    int a_nIntArg, int a_nUseLine);
    LoadAudioClipItemPtr PrepareAudioClip(std::string_view a_strResourceName, CallbackFuncAudioClip a_cb,
                                          std::any a_objArg, int a_nIntArg, int a_nUseLine);

    /// These three play the clip when it is ready; the further arguments are SoundManager's.
    bool PlayAudioClipBGM(std::string_view a_strResourceName, int a_nUseLine, CallbackFunc a_cbPlayEnd = nullptr,
                          float a_fPlayEndDelay = 0, std::any a_objPlayEndArg = {});
    bool PlayAudioClipEffect(std::string_view a_strResourceName, int a_nUseLine, CallbackFunc a_cbPlayEnd = nullptr,
                             float a_fPlayEndDelay = 0, std::any a_objPlayEndArg = {});
    /// Puts a "v" before the name.
    bool PlayAudioClipVoice(std::string_view a_strResourceName, int a_nUseLine, CallbackFunc a_cbPlayEnd = nullptr,
                            float a_fPlayEndDelay = 0, std::any a_objPlayEndArg = {});

    int GetPreparingCacheCount() const { return m_clips.PreparingCount() + m_sprites.PreparingCount(); }
    std::int64_t GetSpriteCacheSize() const { return m_sprites.Size(); }
    std::int64_t GetAudioCacheSize() const { return m_clips.Size(); }
    /// @}

    /// Drops what was needed only before that line; for a line below 1, all that is not needed now.
    void ClearUsedCache(int a_nCurLine);
    /// Drops everything, or all but what is marked NonClearCacheVal. The dropped entries lose their sprites and clips.
    void ClearCache(bool a_bClearAll);

    /// Transparent: the picture to fall back on.
    const SpritePtr& EmptySprite() const { return m_emptySprite; }
    /// Null until the start has opened one.
    const AppInfoDBItem* AppInfoDB() const { return m_start.AppInfoDB(); }
    /// The data folder, ending in "/".
    static std::string GetAppHomeDirPath();
    /// Any thread.
    static std::optional<Bytes> LoadFileFromStorage(std::string_view a_strFilePath);

private:
    /// What to do with a clip once it is ready.
    struct Playback {
        void (SoundManager::*play)(AudioClipPtr, CallbackFunc, float, std::any);
        CallbackFunc callbackPlayEnd;
        float callbackPlayEndDelay;
        std::any callbackPlayEndArg;
    };

    void OnCreate() override;

    /// Has the main thread start the load or run the requests, whichever the claim calls for.
    template <class Item>
    void Follow(ResCache<Item>& a_cache, const typename ResCache<Item>::Claim& a_claim);
    template <class Item>
    void PostRequests(ResCache<Item>& a_cache, std::shared_ptr<Item> a_pItem);
    Routine LoadEntry(LoadSpriteItemPtr a_pItem);
    Routine LoadEntry(LoadAudioClipItemPtr a_pItem);
    Task<SpritePtr> DecodeInTurn(std::string a_strName);
    Routine DecodeAhead(std::weak_ptr<PicturesAhead::Held> a_pHeld, std::string a_strName);
    Routine LoadNetAudio(LoadAudioClipItemPtr a_pItem);
    void Place(LoadSpriteItem& a_item) const;
    bool PlayAudioClip(std::string_view a_strResourceName, int a_nUseLine, Playback a_playback);
    static void OnPlayAudioClip(const LoadAudioClipItem& a_item, const LoadAudioClipCallback& a_cbInfo);

    const AppValues& m_settings;
    ContentStart m_start;
    ResCache<LoadSpriteItem> m_sprites;
    ResCache<LoadAudioClipItem> m_clips;
    /// Shared with the worker that starts it.
    const std::shared_ptr<AudioServer> m_pAudioServer;
    const SpritePtr m_emptySprite;
    /// Bundled pictures take their turns at being decoded in the order asked for.
    int m_nDecodesAsked = 0;
    int m_nDecodesDone = 0;
};

}  // namespace seoga
