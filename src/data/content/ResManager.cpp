/*
 * Brings pictures and sounds into two caches and answers those who asked for them through
 * callbacks. The Prepare functions get a claim from a cache, and Follow acts on it on the main
 * thread: it starts a load, or runs the requests of an entry that is already loaded. A load takes
 * the content from the bundles or from an address, fills the entry, adds it to its cache and only
 * then has the requests run. LoadSprite is the blocking way to a picture, and the PlayAudioClip
 * functions are prepared sounds whose callback plays them.
 */
#include "data/content/ResManager.h"

#include "core/HFileStore.h"
#include "core/HUtil.h"
#include "core/WorkerJob.h"
#include "data/DataManager.h"
#include "data/content/AudioServer.h"
#include "data/content/RemoteFiles.h"
#include "data/settings/Deployment.h"
#include "engine/Resources.h"
#include "engine/scene/Scene.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace seoga {
namespace {

constexpr std::string_view kTmpDirName = "Temp/";
/// A picture counts against the budget only once it is decoded, so a whole episode's must not arrive in one frame.
constexpr int kDecodesAtOnce = 3;

}  // namespace

ResManager& ResManager::shared() {
    return current ? *current : *Scene::CreateNode("ResManager")->AddComponent<ResManager>();
}

ResManager::ResManager()
    : Catalogue(GetAppData().offers),
      AssetBundles(GetAppData().appValue),
      m_settings(GetAppData().appValue),
      m_start(*this, m_settings, *this),
      m_sprites([this] { return m_settings.lSpriteCacheSize(); }),
      m_clips([this] { return m_settings.lAudioCacheSize(); }),
      m_pAudioServer(std::make_shared<AudioServer>()),
      m_emptySprite(HUtil::GetEmptySprite()) {}

void ResManager::OnCreate() {
    GetAppData().resManager = this;
    // Workers post to the scheduler, but only the main thread can create it.
    HProcManager::Init();
    Trace("{}{}", GetAppHomeDirPath(), ContentStart::kResDirName);
    for (const std::string_view folder : {ContentStart::kResDirName, kTmpDirName, RemoteFiles::kCacheDirName})
        Files::MakeFolder(Platform::DataFolder() / folder);
}

void ResManager::Init(CallbackFuncInit a_cb) {
    // Forget and not Clear, so that whoever still holds an entry keeps its content while the
    // caches start afresh.
    m_sprites.Forget();
    m_clips.Forget();
    // The thread shares ownership of the server, which therefore lives until the call is over,
    // even if this manager goes first. The port is read here, on the calling thread.
    HProcManager::RunInThread(
        [server = m_pAudioServer, port = Deployment::shared().nAudioServerPort] { server->InitCustomWebServer(port); });
    if (m_settings.bUseAssetBundle) StartRoutine(SetAssetBundle());
    m_start.Begin(std::move(a_cb));
}

std::string ResManager::GetAppHomeDirPath() {
    return Platform::DataFolder() / "";
}

std::optional<Bytes> ResManager::LoadFileFromStorage(std::string_view a_strFilePath) {
    return HFileStore::LoadFileFromStorage(a_strFilePath);
}

void ResManager::ClearUsedCache(int a_nCurLine) {
    // The caches let go first, so that what only they held is already unused when UnloadUnused
    // runs.
    m_clips.ClearUsed(a_nCurLine);
    m_sprites.ClearUsed(a_nCurLine);
    Resources::UnloadUnused();
}

void ResManager::ClearCache(bool a_bClearAll) {
    m_clips.Clear(a_bClearAll);
    m_sprites.Clear(a_bClearAll);
    Resources::UnloadUnused();
}

template <class Item>
void ResManager::Follow(ResCache<Item>& a_cache, const typename ResCache<Item>::Claim& a_claim) {
    using Next = typename ResCache<Item>::Next;
    // For Next::Nothing there is nothing to do: either the request waits in an entry whose load
    // will run it, or it had no callback, or the cache refused it.
    if (a_claim.next == Next::RunRequests) PostRequests(a_cache, a_claim.item);
    if (a_claim.next == Next::Load)
        HProcManager::RunOnMainThread(Guard(this, [this, item = a_claim.item] { StartRoutine(LoadEntry(item)); }));
}

template <class Item>
void ResManager::PostRequests(ResCache<Item>& a_cache, std::shared_ptr<Item> a_pItem) {
    // The entry is captured as a shared pointer because Trim may drop it from the cache before the
    // posted call runs.
    HProcManager::RunOnMainThread(Guard(this, [&a_cache, item = std::move(a_pItem)] { a_cache.RunRequests(*item); }));
}

// ---- Pictures

LoadSpriteItemPtr ResManager::LoadSprite(std::string_view a_strResourceName, int a_nUseLine) {
    // A loaded entry is returned as it is: a_nUseLine does not change its line.
    if (LoadSpriteItemPtr cached = m_sprites.Find(a_strResourceName)) return cached;

    Trace("LoadSprite => {}", a_strResourceName);
    // A line of 0 or less gives an entry that belongs to the caller alone, as it is not added
    // below. After a failed load the entry is still returned, with a null sprite, so callers may
    // dereference the result but must check the picture.
    auto item = std::make_shared<LoadSpriteItem>(a_strResourceName, a_nUseLine > 0 ? a_nUseLine : UseLine::kUsed);
    const std::string& name = item->strResourceName;
    item->SetSprite(RemoteFiles::IsAddress(name) ? RemoteFiles::LoadSprite(name) : GetAssetbundleSprite(name));
    Place(*item);
    if (a_nUseLine > 0) m_sprites.Add(item);
    return item;
}

LoadSpriteItemPtr ResManager::PrepareSprite(std::string_view a_strResourceName, CallbackFuncSprite a_cb,
                                            std::any a_objArg, int a_nIntArg, int a_nUseLine) {
    const auto claim =
        m_sprites.Prepare(a_strResourceName, a_nUseLine, {std::move(a_cb), std::move(a_objArg), a_nIntArg});
    // A refused request is gone together with its callback, so the null returned here is the only
    // answer the caller gets.
    if (!claim.item) Trace("Sprite Cache is full => cache count = {}", m_sprites.Count());
    Follow(m_sprites, claim);
    return claim.item;
}

Routine ResManager::LoadEntry(LoadSpriteItemPtr a_pItem) {
    // The reference stays valid across the waits because the coroutine owns a_pItem. The worker's
    // function takes a copy of the name, as it runs on another thread.
    const std::string& name = a_pItem->strResourceName;
    Task<SpritePtr> loading = RemoteFiles::IsAddress(name)
                                  ? WorkerJob([name] { return RemoteFiles::LoadSprite(name); }).Result()
                                  : DecodeInTurn(name);
    SpritePtr sprite = co_await loading;
    a_pItem->SetSprite(std::move(sprite));
    Place(*a_pItem);
    // Add must come before RunRequests. The other way round, a request could still join the entry
    // in preparation after its callbacks had been taken, and would never be answered. After a
    // failed load the requests run too, with a null sprite.
    m_sprites.Add(a_pItem);
    m_sprites.RunRequests(*a_pItem);
}

Task<SpritePtr> ResManager::DecodeInTurn(std::string a_strName) {
    // A ticket: turns 0, 1 and 2 start at once, and turn 3 waits until one decode is done, when 3
    // < 1 + 3 holds. Whichever decode ends first lets the next turn in.
    const int turn = m_nDecodesAsked++;
    co_await Until([this, turn] { return turn < m_nDecodesDone + kDecodesAtOnce; });
    Task<SpritePtr> decoding = GetAssetBundleSpriteAsync(std::move(a_strName));
    SpritePtr sprite = co_await decoding;
    // Counted for a null picture too, or each missing one would take a place away for good.
    ++m_nDecodesDone;
    co_return sprite;
}

PicturesAhead ResManager::DecodeAhead(std::span<const std::string> a_ltNames) {
    PicturesAhead ahead;
    ahead.m_pHeld = std::make_shared<PicturesAhead::Held>();
    for (const std::string& name : a_ltNames) {
        // Addresses are left out of the count as well, so IsDone does not wait for them.
        if (RemoteFiles::IsAddress(name)) continue;
        // Counted before the routine starts, so that one that finishes without waiting does not
        // lower the count first.
        ++ahead.m_pHeld->nPending;
        StartRoutine(DecodeAhead(ahead.m_pHeld, name));
    }
    return ahead;
}

// Holds the pictures weakly, since a strong pointer would keep them alive until the decode ended,
// even with the last PicturesAhead gone.
Routine ResManager::DecodeAhead(std::weak_ptr<PicturesAhead::Held> a_pHeld, std::string a_strName) {
    Task<SpritePtr> decoding = DecodeAssetbundleSprite(std::move(a_strName));
    SpritePtr sprite = co_await decoding;
    // Until here the picture is held by the finished decode; a holder gone meanwhile drops it now.
    if (const std::shared_ptr<PicturesAhead::Held> held = a_pHeld.lock()) {
        if (sprite) held->ltSprites.push_back(std::move(sprite));
        --held->nPending;
    }
}

void ResManager::Place(LoadSpriteItem& a_item) const {
    // Without a picture or a database, or for an address, the entry keeps the position and layer
    // it was made with.
    if (!a_item.sprite || !AppInfoDB() || RemoteFiles::IsAddress(a_item.strResourceName)) return;
    // A picture can do without its position, so a failed read is only logged. An exception that
    // left this method would keep LoadEntry from reaching Add and RunRequests.
    try {
        if (const auto position = AppInfoDB()->GetPosInfo(a_item.strResourceName)) {
            a_item.rcPos = {position->fPosX, position->fPosY, position->fWidth, position->fHeight};
            a_item.nLayerOrder = position->nLayerOrder;
        }
    } catch (const SqliteException& failure) {
        Log::Warning("The position of {} cannot be read: {}", a_item.strResourceName, failure.what());
    }
}

// ---- Sounds

LoadAudioClipItemPtr ResManager::PrepareAudioClip(std::string_view a_strResourceName, CallbackFuncAudioClip a_cb,
                                                  std::any a_objArg, int a_nIntArg, int a_nUseLine) {
    Trace("OnPrepareAudioClip => {}", a_strResourceName);
    const auto claim =
        m_clips.Prepare(a_strResourceName, a_nUseLine, {std::move(a_cb), std::move(a_objArg), a_nIntArg});
    if (!claim.item) Log::Info("Audio Cache is full");
    Follow(m_clips, claim);
    return claim.item;
}

Routine ResManager::LoadEntry(LoadAudioClipItemPtr a_pItem) {
    if (RemoteFiles::IsAddress(a_pItem->strResourceName)) {
        Routine loading = LoadNetAudio(a_pItem);
        co_await loading;
    } else {
        Task<AudioClipPtr> loading = GetAssetBundleAudioClipAsync(a_pItem->strResourceName);
        a_pItem->audioClip = co_await loading;
    }
    m_clips.Add(a_pItem);
    // Posted, where the pictures' LoadEntry runs its requests in place, so a sound's callbacks run
    // from a call of their own.
    PostRequests(m_clips, a_pItem);
}

// Downloads the sound on a worker, passes it through the audio server and decodes what comes back.
// Each failure leaves the clip null and returns normally, so that LoadEntry still answers the
// requests.
Routine ResManager::LoadNetAudio(LoadAudioClipItemPtr a_pItem) {
    // A copy, because the worker reads it on another thread and the entry gets a new name at the
    // end.
    const std::string address = a_pItem->strResourceName;
    const WorkerJob fetch([address] { return RemoteFiles::LoadSoundFile(address); });
    Bytes file = co_await fetch.Result();
    if (file.empty()) co_return;

    // What follows the last slash: an address ending in /sounds/door.mp3 gives door.mp3.
    const std::string name = address.substr(address.rfind('/') + 1);
    Task<Bytes> relay = m_pAudioServer->Relay(name, std::move(file));
    Bytes answer = co_await relay;
    // Taken before the bytes are moved into the decoder.
    a_pItem->lFileSize = std::ssize(answer);
    a_pItem->audioClip = AudioClip::Decode(std::move(answer), name);
    if (!a_pItem->audioClip) Log::Warning("The audio server gave no clip for {}", address);
    // Goes through the cache for its lock, as other threads may be comparing names in Prepare at
    // this moment.
    m_clips.Rename(*a_pItem, name);
}

bool ResManager::PlayAudioClipBGM(std::string_view a_strResourceName, int a_nUseLine, CallbackFunc a_cbPlayEnd,
                                  float a_fPlayEndDelay, std::any a_objPlayEndArg) {
    return PlayAudioClip(a_strResourceName, a_nUseLine,
                         {&SoundManager::PlayBGM, std::move(a_cbPlayEnd), a_fPlayEndDelay, std::move(a_objPlayEndArg)});
}

bool ResManager::PlayAudioClipEffect(std::string_view a_strResourceName, int a_nUseLine, CallbackFunc a_cbPlayEnd,
                                     float a_fPlayEndDelay, std::any a_objPlayEndArg) {
    return PlayAudioClip(
        a_strResourceName, a_nUseLine,
        {&SoundManager::PlayEffect, std::move(a_cbPlayEnd), a_fPlayEndDelay, std::move(a_objPlayEndArg)});
}

bool ResManager::PlayAudioClipVoice(std::string_view a_strResourceName, int a_nUseLine, CallbackFunc a_cbPlayEnd,
                                    float a_fPlayEndDelay, std::any a_objPlayEndArg) {
    // A voice is looked up with a v before its name: 0012 becomes v0012.
    return PlayAudioClip(
        fmt::format("v{}", a_strResourceName), a_nUseLine,
        {&SoundManager::PlayVoice, std::move(a_cbPlayEnd), a_fPlayEndDelay, std::move(a_objPlayEndArg)});
}

// Puts the SoundManager method and the end callback into the request's argument, which comes back
// to OnPlayAudioClip once the clip is there. True means that the cache took the request, not that
// the sound will be heard.
bool ResManager::PlayAudioClip(std::string_view a_strResourceName, int a_nUseLine, Playback a_playback) {
    return PrepareAudioClip(a_strResourceName, OnPlayAudioClip, std::move(a_playback), 0, a_nUseLine) != nullptr;
}

void ResManager::OnPlayAudioClip(const LoadAudioClipItem& a_item, const LoadAudioClipCallback& a_cbInfo) {
    // After a failed load, or without a SoundManager, nothing is played and the end callback is
    // not called from here.
    if (!a_item.audioClip || !SoundManager::current) return;
    // The cast throws unless the argument holds exactly a Playback, so this callback fits only
    // requests made by PlayAudioClip.
    const auto& playback = std::any_cast<const Playback&>(a_cbInfo.objArg);
    std::invoke(playback.play, *SoundManager::current, a_item.audioClip, playback.callbackPlayEnd,
                playback.callbackPlayEndDelay, playback.callbackPlayEndArg);
}

}  // namespace seoga
