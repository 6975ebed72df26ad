#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace seoga {

/// Downloads addresses into files, one at a time in the order asked for. A failure leaves the file that was there.
/// Any thread; the callbacks run on the scheduler's workers. What was asked for goes on after this object's end.
class HAsyncDownloader {
public:
    struct AsyncDownloadItem;
    using CallbackFuncAsyncDownloadProgress = std::function<void(const AsyncDownloadItem&)>;
    using CallbackFuncAsyncDownloadEnd = std::function<void(const AsyncDownloadItem&)>;

    struct AsyncDownloadItem {
        std::string strDownloadUrl;
        std::string strTargetPath;
        CallbackFuncAsyncDownloadProgress callbackProgress;
        CallbackFuncAsyncDownloadEnd callbackEnd;
        std::any objArg;
        /// In percent.
        std::atomic<int> nDownloadProgress = 0;
        std::atomic<bool> bDownloadSuccess = false;
    };

    static inline bool DEBUG_MODE = false;

    HAsyncDownloader();

    std::shared_ptr<const AsyncDownloadItem> DownloadFileAsync(std::string a_strURL, std::string a_strTargetPath,
                                                               CallbackFuncAsyncDownloadProgress a_cbProgress,
                                                               CallbackFuncAsyncDownloadEnd a_cbEnd,
                                                               std::any a_objArg = {});

private:
    class Queue;
    std::shared_ptr<Queue> m_pQueue;
};

}  // namespace seoga
