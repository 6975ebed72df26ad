/*
 * Carries jobs from waiting to running. Each pass ages the waiting list and hands due jobs either
 * to the main-thread list, which the same pass drains, or to the pool, whose workers sleep until a
 * job they may take arrives.
 */
#include "core/JobQueue.h"

#include <algorithm>

#include "engine/Contain.h"
#include "platform/Device.h"

namespace seoga {

void WorkerPool::Add(HProcItemPtr a_pJob) {
    if (HProcManager::DEBUG_MODE) Log::Info("HProcManager => Send Func to Thread : {}", a_pJob->tag);
    // Does nothing while the workers run; after Stop it starts them again.
    for (int i = int(m_ltThreads.size()); i < HProcManager::MAX_THREAD_COUNT; ++i) {
        m_ltThreads.emplace_back([this, i](const std::stop_token& a_stop) { Work(i, a_stop); });
        if (HProcManager::DEBUG_MODE) Log::Info("THREAD_STARTED [{}]", i);
    }
    const std::scoped_lock lock(m_mutex);
    m_ltFuncInThreadList.push_back({Activity(), std::move(a_pJob)});
    // Wakes all, since a job may be bound to one worker and a single wake-up could reach another.
    m_jobAdded.notify_all();
}

void WorkerPool::Stop() {
    std::list<DueJob> dropped;
    {
        const std::scoped_lock lock(m_mutex);
        // Emptied before the threads are told to stop, because a stopped wait still reports a job
        // that it finds. Clearing the threads then joins them, which waits for running jobs and
        // needs the lock free.
        dropped.swap(m_ltFuncInThreadList);
    }
    m_ltThreads.clear();
}

bool WorkerPool::HasTag(std::string_view a_strTag) const {
    const std::scoped_lock lock(m_mutex);
    return std::ranges::any_of(m_ltFuncInThreadList, [&](const DueJob& a_due) { return a_due.pJob->tag == a_strTag; });
}

void WorkerPool::Work(int a_nIndex, const std::stop_token& a_stop) {
    Device::LowerThreadPriority();
    const std::string where = fmt::format("Thread[{}] exception", a_nIndex);
    while (const auto due = Take(a_nIndex, a_stop))
        if (due->pJob->func) Contain(where, due->pJob->func);
}

std::optional<WorkerPool::DueJob> WorkerPool::Take(int a_nIndex, const std::stop_token& a_stop) {
    const auto firstJob = [&] {
        return std::ranges::find_if(m_ltFuncInThreadList, [&](const DueJob& a_due) {
            // A negative index suits any worker. Worker 0 passes over a job bound to worker 2 and
            // takes the next that fits.
            return a_due.pJob->nRunThreadIndex < 0 || a_due.pJob->nRunThreadIndex == a_nIndex;
        });
    };
    std::unique_lock lock(m_mutex);
    if (!m_jobAdded.wait(lock, a_stop, [&] { return firstJob() != m_ltFuncInThreadList.end(); })) return std::nullopt;
    const auto position = firstJob();
    DueJob due = std::move(*position);
    m_ltFuncInThreadList.erase(position);
    return due;
}

void JobQueue::Add(HProcItemPtr a_pJob) {
    const std::scoped_lock lock(m_mutex);
    m_ltFuncList.push_back(std::move(a_pJob));
}

void JobQueue::RemoveWaiting(const std::function<bool(const HProcItem&)>& a_matches) {
    std::vector<HProcItemPtr> removed;  // Outlives the lock: what a job captured may post as it goes.
    const std::scoped_lock lock(m_mutex);
    // The test runs under the lock, so it must not call this queue. Jobs already due are not
    // removed.
    for (HProcItemPtr& job : m_ltFuncList)
        if (a_matches(*job)) removed.push_back(std::move(job));
    std::erase(m_ltFuncList, nullptr);
}

bool JobQueue::HasTag(std::string_view a_strTag) const {
    const auto hasTag = [&](const HProcItemPtr& a_pJob) { return a_pJob->tag == a_strTag; };
    // Held while the pool is asked too, so a job that Age is moving cannot be missed between
    // lists.
    const std::scoped_lock lock(m_mutex);
    return std::ranges::any_of(m_ltFuncList, hasTag) || std::ranges::any_of(m_ltFuncInMainThreadList, hasTag) ||
           m_workers.HasTag(a_strTag);
}

void JobQueue::MakePass(float a_fSecondsPassed) {
    Age(a_fSecondsPassed);
    // The lock is free while a job runs, so it may add others; those wait for a later pass.
    while (const HProcItemPtr job = TakeMainThreadJob()) {
        if (HProcManager::DEBUG_MODE) Log::Info("HProcManager => Run in MainThread Func : {}", job->tag);
        if (job->func) Contain("HProcManager", job->func);
    }
}

void JobQueue::Age(float a_fSecondsPassed) {
    const std::scoped_lock lock(m_mutex);
    // By index, and only those that were there before: a repeating job joins the end.
    for (std::size_t i = 0, count = m_ltFuncList.size(); i < count; ++i) {
        HProcItem& job = *m_ltFuncList[i];
        job.fTime -= a_fSecondsPassed;
        // Stops at 0. A count of 2 is due on the second pass, if the seconds have run out too.
        job.nRemainFrame = std::max(job.nRemainFrame, 1) - 1;
        if (job.fTime > 0 || job.nRemainFrame > 0) continue;

        HProcItemPtr due = std::move(m_ltFuncList[i]);
        if (job.fInterval) {
            // A full interval from this pass, with no credit for lateness: 1 second due at -0.25
            // waits 1 again. The same item is queued twice, and the pool does not read the
            // counters changed here.
            job.fTime = *job.fInterval;
            m_ltFuncList.push_back(due);
        }
        if (job.bRunInMainThread)
            m_ltFuncInMainThreadList.push_back(std::move(due));
        else
            m_workers.Add(std::move(due));
    }
    std::erase(m_ltFuncList, nullptr);
}

HProcItemPtr JobQueue::TakeMainThreadJob() {
    const std::scoped_lock lock(m_mutex);
    if (m_ltFuncInMainThreadList.empty()) return nullptr;
    HProcItemPtr job = std::move(m_ltFuncInMainThreadList.front());
    m_ltFuncInMainThreadList.pop_front();
    return job;
}

}  // namespace seoga
