/*
 * Runs queued downloads one by one on worker jobs and reports each through its item's callbacks.
 * Add() starts a chain of jobs only when the queue was empty. Step() keeps the chain going, first
 * by polling one transfer and then by moving on to the next item. The mutex guards the queue
 * alone, while the transfer belongs to whichever job of the chain is running.
 */
#include "core/HAsyncDownloader.h"

#include <deque>
#include <mutex>

#include "core/HProcManager.h"
#include "engine/Contain.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace seoga {

/// The first item is the one being downloaded. Its transfer is looked after by a chain of short worker jobs, each
/// posted by the one before, so no worker waits for the network and no two of them run at once.
class HAsyncDownloader::Queue : public std::enable_shared_from_this<Queue> {
public:
    using ItemPtr = std::shared_ptr<AsyncDownloadItem>;

    void Add(ItemPtr a_pItem) {
        const std::scoped_lock lock(m_mutex);
        m_ltDownloadQueue.push_back(std::move(a_pItem));
        // The item in progress stays at the front until it is finished, so a size of one means
        // that no chain is running. Posting at a larger size would start a second chain on the
        // same m_transfer.
        if (m_ltDownloadQueue.size() == 1) PostStep(m_ltDownloadQueue.front());
    }

private:
    static constexpr int kComplete = 100;

    void PostStep(ItemPtr a_pItem) {
        HProcManager::RunInThread([self = shared_from_this(), item = std::move(a_pItem)] { self->Step(item); });
    }

    void Step(const ItemPtr& a_pItem) {
        if (!m_transfer) m_transfer = HttpTransfer::Get(a_pItem->strDownloadUrl);
        const bool isDone = m_transfer->IsDone();
        OnAsyncDownloadProgressChanged(*a_pItem, int(m_transfer->Progress() * kComplete));
        if (!isDone) return PostStep(a_pItem);

        // No lock is held here, so a callback may ask for another download. Add() then finds this
        // item still queued and leaves the posting to the end of this method.
        OnAsyncDownloadFileCompleted(*a_pItem, m_transfer->Wait());
        m_transfer.reset();
        const std::scoped_lock lock(m_mutex);
        m_ltDownloadQueue.pop_front();
        if (!m_ltDownloadQueue.empty()) PostStep(m_ltDownloadQueue.front());
    }

    static void OnAsyncDownloadProgressChanged(AsyncDownloadItem& a_item, int a_nPercent) {
        // Polls that bring no new percentage end here. The value starts at 0, so a first report of
        // 0 calls nobody.
        if (a_item.nDownloadProgress.exchange(a_nPercent) == a_nPercent) return;
        if (a_item.callbackProgress) Contain("HAsyncDownloader", [&] { a_item.callbackProgress(a_item); });
        if (DEBUG_MODE) Log::Info("OnAsyncDownloadProgressChanged => {} : {}", a_item.strTargetPath, a_nPercent);
    }

    static void OnAsyncDownloadFileCompleted(AsyncDownloadItem& a_item, const HttpResponse& a_response) {
        const bool success = a_response.Succeeded() && Files::Write(a_item.strTargetPath, a_response.body);
        if (success) a_item.nDownloadProgress = kComplete;
        a_item.bDownloadSuccess = success;
        if (a_item.callbackEnd) Contain("HAsyncDownloader", [&] { a_item.callbackEnd(a_item); });
        if (DEBUG_MODE)
            Log::Info("OnAsyncDownloadFileCompleted => {} : {}", a_item.strTargetPath, success ? "True" : "False");
    }

    std::mutex m_mutex;
    std::deque<ItemPtr> m_ltDownloadQueue;
    std::optional<HttpTransfer> m_transfer;
};

HAsyncDownloader::HAsyncDownloader() : m_pQueue(std::make_shared<Queue>()) {}

std::shared_ptr<const HAsyncDownloader::AsyncDownloadItem> HAsyncDownloader::DownloadFileAsync(
    std::string a_strURL, std::string a_strTargetPath, CallbackFuncAsyncDownloadProgress a_cbProgress,
    CallbackFuncAsyncDownloadEnd a_cbEnd, std::any a_objArg) {
    // The values fill the item's fields in their declared order. The two callbacks share a type,
    // so swapping those fields would still compile.
    const auto item =
        std::make_shared<AsyncDownloadItem>(std::move(a_strURL), std::move(a_strTargetPath), std::move(a_cbProgress),
                                            std::move(a_cbEnd), std::move(a_objArg));
    m_pQueue->Add(item);
    return item;
}

}  // namespace seoga
