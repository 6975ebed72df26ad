/*
 * Brings a file from memory, disk or network to its callback on the main thread. Request() passes
 * an item to OnAddDownloadQueue(), which answers it from memory or posts a worker job that looks
 * on the disk and then downloads. The job puts the item into the HandOver, where OnUpdate() takes
 * it: with bytes it goes straight to ProcessFileItem(), without them through the routine
 * DownloadFile() first. The HandOver's mutex guards the waiting items and the lists of requests
 * joined to them.
 */
#include "core/HDownloadManager.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "core/Fetch.h"
#include "core/HProcManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace seoga {
namespace {

constexpr std::size_t kShortestAcceptedURL = 10;
// An address of exactly ten characters is accepted and looked up, but not fetched.
constexpr std::size_t kShortestFetchedURL = 11;
constexpr std::string_view kDownloadTag = "HDownloadManager.OnProcFileDownloadInThread";
constexpr std::string_view kSaveTag = "HDownloadManager.OnProcSaveFileItemInThread";

/// Where an item's file is kept, below the home folder.
struct Place {
    std::string strName;
    std::string strDir;
};

/// None, with a log line, for an address that has no cache name.
std::optional<Place> PlaceOf(const HFileItem& a_item) {
    // A name or a folder alone is not enough here. A lone folder, say "icons", becomes a subfolder
    // of the cache folder, and a lone name is not used.
    if (a_item.IsNamed()) return Place{a_item.strSaveFilename, a_item.strSaveDirInAsset};
    try {
        return Place{HFileStore::UrlToFilename(a_item.strDownloadURL, a_item.nFileVersion),
                     fmt::format("{}/{}", HFileStore::kCacheDir, a_item.strSaveDirInAsset)};
    } catch (const std::invalid_argument& failure) {
        Log::Warning("HDownloadManager => {}", failure.what());
        return std::nullopt;
    }
}

/// An address without a cache name has no file on disk, so it is always fetched.
void LookUpOnDisk(HFileItem& a_item) {
    const auto place = PlaceOf(a_item);
    if (!place) return;
    const std::string path = HFileStore::GetHomePath(place->strName, place->strDir);
    // A sound is only located here, not read: strCacheURI makes FetchAgain() load it later from
    // that file. For the other types a missing file ends as null bytes, which sends the item on to
    // the download.
    if (a_item.nFileType != FILE_TYPE_AUDIO) {
        a_item.strFileCachePath = path;
        a_item.SetBytes(HFileStore::LoadFileFromHomeDir(place->strName, place->strDir).value_or(Bytes()));
    } else if (Files::Size(path) > 0u) {
        a_item.strFileCachePath = a_item.strCacheURI = path;
    }
}

/// Queues the write of a download that is to be kept. One that has no place to go is still delivered, unwritten.
void Keep(HFileItem& a_item) {
    // A filled strCacheURI means that the bytes came from that very file, so writing them back
    // would gain nothing.
    if (!a_item.bSaveStorage || !a_item.strCacheURI.empty()) return;
    if (const auto place = PlaceOf(a_item))
        a_item.strFileCachePath = HDownloadManager::AddSaveFileQueue(a_item.bytes, place->strName, place->strDir);
}

void TakeResponse(HFileItem& a_item, HttpResponse a_response) {
    a_item.SetBytes(std::move(a_response.body));
    // The bytes decide the outcome, so an answer that succeeds with an empty body counts as a
    // failure and gets its own error text.
    a_item.bDownloadSuccess = a_item.bytes != nullptr;
    a_item.strDownloadError = a_item.bytes ? "" : a_response.Succeeded() ? "an empty answer" : a_response.strError;
    if (!HFileStore::DEBUG_MODE) return;
    if (a_item.bytes)
        Log::Info("file download success => bytes : {}", a_item.bytes->size());
    else
        Log::Info("file download error => {}", a_response.Succeeded() ? a_item.strDownloadURL : a_response.strError);
}

void DownloadFileInThread(HFileItem& a_item) {
    if (a_item.strDownloadURL.size() < kShortestFetchedURL) return;
    TakeResponse(a_item, Fetch::Get(a_item.strDownloadURL));
    if (!a_item.bytes) return;
    // A binary file is queued for writing at once and stays unmarked, or ProcessFileItem() would
    // have it written a second time. Other types are marked and saved from there.
    if (a_item.nFileType == FILE_TYPE_BINARY)
        Keep(a_item);
    else
        a_item.bProcessFileItem = true;
}

Task<HttpResponse> FetchAgain(const HFileItem& a_item) {
    if (HFileStore::DEBUG_MODE) Log::Info("file download url => {}", a_item.strDownloadURL);
    if (a_item.strCacheURI.empty()) return Fetch::GetAsync(a_item.strDownloadURL);
    if (HFileStore::DEBUG_MODE) Log::Info("file cache used => file:///{}", a_item.strCacheURI);
    return Fetch::ReadAsync(a_item.strCacheURI);
}

// The strings are taken by value because the routine goes on after the call that starts it. The
// folder is used as given, not placed below the home folder.
Routine CaptureFrame(std::string a_strFileName, std::string a_strDirPath) {
    constexpr int kJpegQuality = 100;
    co_await EndOfFrame();
    HFileStore::SaveFileToStorage(Engine::shared().Capture().EncodeJpeg(kJpegQuality), a_strFileName, a_strDirPath);
}

}  // namespace

HDownloadManager& HDownloadManager::shared() {
    return current ? *current : *Scene::CreateNode("HDownloadManager")->AddComponent<HDownloadManager>();
}

HFileItemPtr HDownloadManager::NewItem(std::string a_strURL, CallbackFile a_callback, int a_nFileVersion,
                                       bool a_bReload, std::string a_strSaveFilename, std::string a_strSaveDir,
                                       int a_nPriority, std::any a_objArgument) {
    return std::make_shared<HFileItem>(HFileItem{.strDownloadURL = std::move(a_strURL),
                                                 .nFileVersion = a_nFileVersion,
                                                 .strSaveFilename = std::move(a_strSaveFilename),
                                                 .strSaveDirInAsset = std::move(a_strSaveDir),
                                                 .bReloadFile = a_bReload,
                                                 .nPriority = a_nPriority,
                                                 .objArgument = std::move(a_objArgument),
                                                 .callback = std::move(a_callback)});
}

bool HDownloadManager::DownloadFileToMemory(std::string a_strURL, CallbackFile a_callback, int a_nPriority,
                                            std::any a_objArgument) {
    const HFileItemPtr item = NewItem(std::move(a_strURL), std::move(a_callback));
    // The reload flag skips both lookups, and the save flag makes Keep() return at once. The
    // result still enters the memory cache, where it replaces older entries for the file.
    item->bReloadFile = true;
    item->bSaveStorage = false;
    item->nPriority = a_nPriority;
    item->objArgument = std::move(a_objArgument);
    return Request(FILE_TYPE_BINARY, item);
}

bool HDownloadManager::Request(FileType a_type, HFileItemPtr a_pItem) {
    if (a_pItem->strDownloadURL.size() < kShortestAcceptedURL) return false;
    a_pItem->nFileType = a_type;
    shared().OnAddDownloadQueue(std::move(a_pItem));
    return true;
}

void HDownloadManager::OnAddDownloadQueue(HFileItemPtr a_pItem) {
    if (!a_pItem->bReloadFile && ServeFromMemory(a_pItem)) return;
    // The job gives its item away, so that it is not the worker that lets go of a served item's callback.
    auto job = [item = std::move(a_pItem), handOver = m_pHandOver]() mutable {
        OnProcFileDownloadInThread(std::move(item), *handOver);
    };
    // The job shares the HandOver but does not hold the manager, so it can still deliver its item
    // after the manager is gone.
    HProcManager::RunInThread(std::move(job), 0, 0, kDownloadTag, PROC_THREAD_INDEX);
}

bool HDownloadManager::ServeFromMemory(const HFileItemPtr& a_pItem) {
    const std::scoped_lock lock(m_pHandOver->mutex);
    for (const HFileItemPtr& finished : m_pHandOver->ltItems) {
        if (!finished->IsSameFile(*a_pItem)) continue;
        finished->ltSameItems.push_back(a_pItem);
        return true;
    }
    for (const HFileItemPtr& cached : m_ltFileDownloadedList) {
        if (!cached->IsSameFile(*a_pItem) || !cached->bDownloadSuccess) continue;
        a_pItem->CopyResult(*cached);
        a_pItem->strFileCachePath = cached->strFileCachePath;
        // Even a hit waits for OnUpdate(), so the callback never runs inside the request call. It
        // queues at the back, behind what the worker puts in front.
        m_pHandOver->ltItems.push_back(a_pItem);
        return true;
    }
    return false;
}

void HDownloadManager::OnProcFileDownloadInThread(HFileItemPtr a_pItem, HandOver& a_handOver) {
    if (!a_pItem->bReloadFile) LookUpOnDisk(*a_pItem);
    if (!a_pItem->bytes && a_pItem->nFileType != FILE_TYPE_AUDIO) DownloadFileInThread(*a_pItem);
    // The lock is taken only now, so the main thread does not wait behind a transfer. After the
    // push the item belongs to the main thread, and the job must not touch it again.
    const std::scoped_lock lock(a_handOver.mutex);
    a_handOver.ltItems.push_front(std::move(a_pItem));
}

void HDownloadManager::OnUpdate() {
    HFileItemPtr item = TakeFinished();
    if (!item) return;
    if (item->bytes)
        ProcessFileItem(std::move(item));
    else
        StartRoutine(DownloadFile(std::move(item)));
}

HFileItemPtr HDownloadManager::TakeFinished() {
    // The lock ends with this method. Callbacks have to run without it, because one that requests
    // another file locks the same mutex in ServeFromMemory().
    const std::scoped_lock lock(m_pHandOver->mutex);
    if (m_pHandOver->ltItems.empty()) return nullptr;
    HFileItemPtr item = std::move(m_pHandOver->ltItems.front());
    m_pHandOver->ltItems.pop_front();
    return item;
}

Routine HDownloadManager::DownloadFile(HFileItemPtr a_pItem) {
    if (a_pItem->strDownloadURL.size() >= kShortestFetchedURL) {
        HttpResponse response = co_await FetchAgain(*a_pItem);
        TakeResponse(*a_pItem, std::move(response));
    }
    // A failed item is called back but not cached, so the next request for the file tries again.
    if (!a_pItem->bytes) co_return a_pItem->CallBack();

    if (a_pItem->nFileType == FILE_TYPE_AUDIO) a_pItem->audioClip = AudioClip::Decode(*a_pItem->bytes);
    // Marks the bytes for Keep(), which still skips a sound that was read from its file.
    a_pItem->bProcessFileItem = true;
    ProcessFileItem(std::move(a_pItem));
}

void HDownloadManager::ProcessFileItem(HFileItemPtr a_pItem) {
    HFileItem& item = *a_pItem;
    // Bytes from the disk have not passed through TakeResponse(), and ShowOnTarget() does nothing
    // without this flag.
    item.bDownloadSuccess = true;
    // A texture copied from the memory cache is not decoded again.
    if (item.nFileType == FILE_TYPE_IMAGE && !item.texture) item.texture = DecodeTexture(*item.bytes);
    if (std::exchange(item.bProcessFileItem, false)) Keep(item);
    item.ShowOnTarget();
    item.CallBack();
    AddCache(std::move(a_pItem));
}

std::string HDownloadManager::AddSaveFileQueue(std::shared_ptr<const Bytes> a_bytes, std::string_view a_strName,
                                               std::string_view a_strDir) {
    if (!a_bytes || a_bytes->empty() || a_strName.empty() || a_strDir.empty()) return "";
    // The path is fixed now, so a later change of the home folder does not redirect the write.
    // Whether the write succeeds is not reported back.
    std::string path = GetHomePath(a_strName, a_strDir);
    HProcManager::RunInThread([a_bytes, path] { SaveFileToStorage(*a_bytes, path); }, 0, 0, kSaveTag,
                              PROC_THREAD_INDEX);
    return path;
}

void HDownloadManager::ProcessCallback(HFileItemPtr a_pItem) {
    HProcManager::RunOnMainThread([item = std::move(a_pItem)] { item->CallBack(); });
}

void HDownloadManager::AddCache(HFileItemPtr a_pItem) {
    // RefreshCache() reads the size of every entry, so none may be without bytes.
    if (!a_pItem || !a_pItem->bytes) return;
    // The lookup takes the oldest entry, which must not be one that a reload has outdated.
    if (a_pItem->bReloadFile)
        std::erase_if(m_ltFileDownloadedList, [&](const HFileItemPtr& a_pOld) { return a_pOld->IsSameFile(*a_pItem); });
    m_ltFileDownloadedList.push_back(std::move(a_pItem));
    RefreshCache();
}

void HDownloadManager::RefreshCache() {
    // With entries of 1, 3 and 3 million bytes, oldest first, the newest leaves room for 2
    // million, the middle one is dropped and the oldest still fits. A file above the limit is not
    // kept at all. Comparing before subtracting keeps the unsigned room from wrapping.
    std::size_t room = CACHE_MAX_SIZE;
    for (HFileItemPtr& entry : m_ltFileDownloadedList | std::views::reverse) {
        if (entry->bytes->size() <= room)
            room -= entry->bytes->size();
        else
            entry = nullptr;
    }
    // Erasing inside the loop would disturb the iteration, so dropped entries are nulled there and
    // removed here.
    std::erase(m_ltFileDownloadedList, nullptr);
}

void HDownloadManager::CaptureScreen(std::string a_strFileName, std::string a_strDirPath) {
    StartRoutine(CaptureFrame(std::move(a_strFileName), std::move(a_strDirPath)));
}

Routine HDownloadManager::LoadLocalFile(std::string a_strPath, CallbackLoadFile a_callback, std::any a_objArgument) {
    // The item lives in the routine's frame, so a callback that needs it later must copy it. The
    // path is copied rather than moved, as the read below still uses it.
    LoadFileItem item{a_strPath, std::move(a_objArgument)};
    item.response = co_await Fetch::ReadAsync(a_strPath);
    if (DEBUG_MODE && !item.response.Succeeded()) Log::Info("file download error => {}", item.response.strError);
    if (a_callback) a_callback(item);
}

}  // namespace seoga
