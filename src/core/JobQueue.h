#pragma once

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/HProcManager.h"
#include "platform/Activity.h"

namespace seoga {

struct HProcItem {
    std::string tag;
    HProcManager::Func func;
    /// What is left to wait, in seconds and in passes.
    float fTime = 0;
    int nRemainFrame = 0;
    /// Set for a job that repeats.
    std::optional<float> fInterval;
    bool bRunInMainThread = true;
    int nRunThreadIndex = HProcManager::kAnyThread;
};

/// The scheduler's workers and the due jobs that they have not taken yet.
class WorkerPool {
public:
    ~WorkerPool() { Stop(); }

    /// Starts the workers when they are not running. These two: main thread only.
    void Add(HProcItemPtr a_pJob);
    void Stop();
    bool HasTag(std::string_view a_strTag) const;

private:
    struct DueJob {
        Activity activity;
        HProcItemPtr pJob;
    };

    void Work(int a_nIndex, const std::stop_token& a_stop);
    /// Sleeps until there is a job for that worker; none when it is told to stop.
    std::optional<DueJob> Take(int a_nIndex, const std::stop_token& a_stop);

    mutable std::mutex m_mutex;
    std::condition_variable_any m_jobAdded;
    std::list<DueJob> m_ltFuncInThreadList;
    std::vector<std::jthread> m_ltThreads;
};

/// Every job of a run. It outlives the scheduler's component, so a new one goes on with the jobs that wait.
/// Its lock comes before the pool's, and no job runs or is destroyed under either.
class JobQueue {
public:
    void Add(HProcItemPtr a_pJob);
    void RemoveWaiting(const std::function<bool(const HProcItem&)>& a_matches);
    bool HasTag(std::string_view a_strTag) const;

    /// These two: main thread only.
    void MakePass(float a_fSecondsPassed);
    void StopWorkers() { m_workers.Stop(); }

private:
    void Age(float a_fSecondsPassed);
    HProcItemPtr TakeMainThreadJob();

    mutable std::mutex m_mutex;
    std::vector<HProcItemPtr> m_ltFuncList;
    std::deque<HProcItemPtr> m_ltFuncInMainThreadList;
    WorkerPool m_workers;
};

}  // namespace seoga
