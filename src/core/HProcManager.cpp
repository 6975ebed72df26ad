/*
 * Packs work into HProcItem records and keeps them in the JobQueue that PerRun hands out, not in
 * the component. Posting, cancelling and queries go to that queue, and RunAsync reaches a worker
 * through WorkerJob. The component supplies the passes: OnStart starts Dispatch, which tells the
 * queue how much time went by.
 */
#include "core/HProcManager.h"

#include "core/JobQueue.h"
#include "core/WorkerJob.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"

namespace seoga {
namespace {

// Where the scene may not be changed, the job just joins the queue and waits for a scheduler made
// elsewhere.
HProcItemPtr Post(HProcItem a_job) {
    auto job = std::make_shared<HProcItem>(std::move(a_job));
    PerRun<JobQueue>().Add(job);
    if (Engine::MayChangeScene()) HProcManager::shared();
    return job;
}

}  // namespace

HProcManager& HProcManager::shared() {
    return current ? *current : *Scene::CreateNode("HProcManager")->AddComponent<HProcManager>();
}

HProcItemPtr HProcManager::RunOnMainThread(Func a_func, float a_fDelay, int a_nDelayFrame, std::string_view a_strTag) {
    return Post({std::string(a_strTag), std::move(a_func), a_fDelay, a_nDelayFrame});
}

HProcItemPtr HProcManager::RunNextFrameOnMainThread(Func a_func, int a_nSkipFrameCount, std::string_view a_strTag) {
    return RunOnMainThread(std::move(a_func), 0, a_nSkipFrameCount + 1, a_strTag);
}

// An index of 3 is kept and 4 becomes 0, while kAnyThread, being -1, passes the test unchanged.
HProcItemPtr HProcManager::RunInThread(Func a_func, float a_fDelay, int a_nDelayFrame, std::string_view a_strTag,
                                       int a_nThreadIndex) {
    return Post({.tag = std::string(a_strTag),
                 .func = std::move(a_func),
                 .fTime = a_fDelay,
                 .nRemainFrame = a_nDelayFrame,
                 .bRunInMainThread = false,
                 .nRunThreadIndex = a_nThreadIndex < MAX_THREAD_COUNT ? a_nThreadIndex : 0});
}

// The interval is also the first delay: a repeating timer of 0.5 first runs after 0.5 seconds, not
// at once.
HProcItemPtr HProcManager::RunTimer(Func a_func, float a_fInterval, bool a_bInMainThread, bool a_bRepeat,
                                    std::string_view a_strTag) {
    return Post({.tag = std::string(a_strTag),
                 .func = std::move(a_func),
                 .fTime = a_fInterval,
                 .fInterval = a_bRepeat ? std::optional(a_fInterval) : std::nullopt,
                 .bRunInMainThread = a_bInMainThread});
}

Task<bool> HProcManager::RunAsync(Func a_func, float a_fDelay, int a_nDelayFrame, std::string a_strTag,
                                  int a_nThreadIndex) {
    if (!a_func) co_return false;
    // Returning true tells a finished job from one that threw or was cancelled.
    auto work = [func = std::move(a_func)] {
        func();
        return true;
    };
    const WorkerJob<bool> job(std::move(work), a_fDelay, a_nDelayFrame, a_strTag, a_nThreadIndex);
    co_return co_await job.Result();
}

// Jobs posted without a tag carry kNoTag, so passing "none" cancels those.
void HProcManager::ClearProc(std::string_view a_strTag) {
    if (!a_strTag.empty())
        PerRun<JobQueue>().RemoveWaiting([&](const HProcItem& a_job) { return a_job.tag == a_strTag; });
}

void HProcManager::ClearProc() {
    PerRun<JobQueue>().RemoveWaiting([](const HProcItem&) { return true; });
}

// Compares addresses, so a null item matches no job.
void HProcManager::StopProc(const HProcItemPtr& a_procItem) {
    PerRun<JobQueue>().RemoveWaiting([&](const HProcItem& a_job) { return &a_job == a_procItem.get(); });
}

bool HProcManager::IsExistTagFuncInQueue(std::string_view a_strTag) {
    return PerRun<JobQueue>().HasTag(a_strTag);
}

void HProcManager::StopThread() {
    PerRun<JobQueue>().StopWorkers();
}

void HProcManager::OnStart() {
    StartRoutine(Dispatch());
}

void HProcManager::OnQuit() {
    StopThread();
}

void HProcManager::OnDestroy() {
    // A successor made in this same frame has taken the workers over.
    if (!current) StopThread();
}

Routine HProcManager::Dispatch() {
    double lastProcessedTime = Time::RealNow();
    for (;;) {
        co_await NextFixedStep();
        co_await EndOfFrame();
        const double now = Time::RealNow();
        // Passes at 10.00 and 10.05 hand over 0.05. A frame without a fixed step makes no pass, so
        // its time counts in the next one.
        PerRun<JobQueue>().MakePass(float(now - std::exchange(lastProcessedTime, now)));
    }
}

}  // namespace seoga
