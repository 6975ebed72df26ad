/*
 * Runs posted jobs in the background on up to two threads, which are started as jobs arrive. Post
 * queues a job and wakes a thread; Serve takes the oldest job under the mutex and runs it without
 * the lock. Stop ends the threads first and then empties the queue.
 */
#include "engine/OffThread.h"

#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

#include "engine/PerRun.h"
#include "platform/Activity.h"

namespace seoga::detail {
namespace {

class ThreadPool {
public:
    void Post(std::function<void()> a_work) {
        const std::scoped_lock lock(m_mutex);
        m_ltJobs.push_back({Activity(), std::move(a_work)});
        if (m_ltThreads.size() < kThreadCount)
            m_ltThreads.emplace_back([this](std::stop_token a_stop) { Serve(a_stop); });
        m_hasJob.notify_one();
    }

    void Stop() {
        // Destroying a jthread requests its stop and joins it, so this waits for a job that is
        // already running.
        m_ltThreads.clear();
        m_ltJobs.clear();
    }

private:
    static constexpr std::size_t kThreadCount = 2;

    struct Job {
        Activity activity;
        std::function<void()> work;
    };

    void Serve(const std::stop_token& a_stop) {
        while (!a_stop.stop_requested()) {
            std::unique_lock lock(m_mutex);
            if (!m_hasJob.wait(lock, a_stop, [this] { return !m_ltJobs.empty(); })) return;
            const Job job = std::move(m_ltJobs.front());
            m_ltJobs.pop_front();
            // Unlocked before the work, so that the other thread can take jobs and the work itself
            // may post more.
            lock.unlock();
            job.work();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_hasJob;
    std::deque<Job> m_ltJobs;
    // Declared last and so destroyed first: the threads are joined while the mutex and queue they
    // use still exist.
    std::vector<std::jthread> m_ltThreads;
};

}  // namespace

void RunOffThread(std::function<void()> a_work) {
    PerRun<ThreadPool>().Post(std::move(a_work));
}

void StopOffThreadWork() {
    PerRun<ThreadPool>().Stop();
}

}  // namespace seoga::detail
