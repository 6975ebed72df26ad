#pragma once

#include <deque>
#include <mutex>

#include "core/HFileItem.h"
#include "core/HFileStore.h"
#include "engine/scene/Component.h"
#include "platform/Http.h"

namespace seoga {

/// Fetches files through a cache in memory and one on the disk. Reads, transfers and writes run one after another on
/// one worker, and a transfer that fails is tried once more. Results come back on the main thread, one a frame, the
/// newest first. Main thread only, but for the operations of HFileStore.
class HDownloadManager : public Component, public HFileStore {
public:
    using HFileItem = seoga::HFileItem;
    using CallbackFile = seoga::CallbackFile;

    struct LoadFileItem {
        std::string strFilePath;
        std::any objArgument;
        HttpResponse response;
    };
    using CallbackLoadFile = std::function<void(const LoadFileItem&)>;

    static constexpr int PROC_THREAD_INDEX = 2;
    /// The bytes that the memory cache may hold.
    static constexpr std::size_t CACHE_MAX_SIZE = 5'000'000;

    static inline Current<HDownloadManager> current;
    static HDownloadManager& shared();
    static HDownloadManager& Init() { return shared(); }

    /// @name Requests
    /// After the callback may follow: version, reload, file name, folder, priority and argument (see HFileItem).
    /// False, and no callback, for an address under ten characters. Every other request is called back once. One that
    /// needs a cache name and has no dot has no file on disk: it is fetched every time, with a log line.
    /// @{
    template <class... Rest>
    static bool DownloadFileFromURL(std::string a_strURL, CallbackFile a_callback, Rest... a_rest) {
        return Request(FILE_TYPE_BINARY, NewItem(std::move(a_strURL), std::move(a_callback), a_rest...));
    }
    template <class... Rest>
    static bool DownloadImageFromURL(std::string a_strURL, CallbackFile a_callback, Rest... a_rest) {
        return Request(FILE_TYPE_IMAGE, NewItem(std::move(a_strURL), std::move(a_callback), a_rest...));
    }
    template <class... Rest>
    static bool DownloadImageFromURL(std::string a_strURL, SpriteGraphic& a_target, CallbackFile a_callback,
                                     Rest... a_rest) {
        const HFileItemPtr item = NewItem(std::move(a_strURL), std::move(a_callback), a_rest...);
        item->afterSetImage = &a_target;
        return Request(FILE_TYPE_IMAGE, item);
    }
    template <class... Rest>
    static bool DownloadAudioFromURL(std::string a_strURL, CallbackFile a_callback, Rest... a_rest) {
        return Request(FILE_TYPE_AUDIO, NewItem(std::move(a_strURL), std::move(a_callback), a_rest...));
    }
    /// Always fetches, and writes nothing.
    static bool DownloadFileToMemory(std::string a_strURL, CallbackFile a_callback, int a_nPriority = 8,
                                     std::any a_objArgument = {});
    /// @}

    /// Has the worker write the file below the home folder, and gives its path at once; "" for missing input.
    /// These two: any thread.
    static std::string AddSaveFileQueue(std::shared_ptr<const Bytes> a_bytes, std::string_view a_strName,
                                        std::string_view a_strDir);
    /// Has the main thread call the item back.
    static void ProcessCallback(HFileItemPtr a_pItem);

    void AddCache(HFileItemPtr a_pItem);
    /// Keeps each entry that still fits, from the newest to the oldest.
    void RefreshCache();
    void ClearCache() { m_ltFileDownloadedList.clear(); }

    /// Writes this frame as a JPEG file.
    void CaptureScreen(std::string a_strFileName, std::string a_strDirPath);
    /// For the caller to start. Calls back after a failure, too.
    static Routine LoadLocalFile(std::string a_strPath, CallbackLoadFile a_callback, std::any a_objArgument = {});

private:
    /// The finished items that wait for the main thread. Shared with the worker's jobs.
    struct HandOver {
        std::mutex mutex;
        std::deque<HFileItemPtr> ltItems;
    };

    static HFileItemPtr NewItem(std::string a_strURL, CallbackFile a_callback, int a_nFileVersion = 0,
                                bool a_bReload = false, std::string a_strSaveFilename = "",
                                std::string a_strSaveDir = "", int a_nPriority = HFileItem::kDefaultPriority,
                                std::any a_objArgument = {});
    static bool Request(FileType a_type, HFileItemPtr a_pItem);

    void OnAddDownloadQueue(HFileItemPtr a_pItem);
    /// Joins a finished request for the same file or takes the memory cache's result; false when there is neither.
    bool ServeFromMemory(const HFileItemPtr& a_pItem);
    static void OnProcFileDownloadInThread(HFileItemPtr a_pItem, HandOver& a_handOver);

    void OnUpdate() override;
    HFileItemPtr TakeFinished();
    Routine DownloadFile(HFileItemPtr a_pItem);
    void ProcessFileItem(HFileItemPtr a_pItem);

    std::shared_ptr<HandOver> m_pHandOver = std::make_shared<HandOver>();
    /// The memory cache, oldest first.
    std::vector<HFileItemPtr> m_ltFileDownloadedList;
};

}  // namespace seoga
