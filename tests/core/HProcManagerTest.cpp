/*
 * Drives the job scheduler pass by pass and checks order, delays, repetition, cancelling, failure
 * and the crossing between threads. A test posts closures that write to its own local variables,
 * lets passes or seconds go by, and then reads those variables. Jobs wait on a count of passes, on
 * seconds or on both, and may carry a tag by which they are found or cancelled. Work for a
 * numbered worker keeps its posting order, and results come back by posting again to the main
 * thread.
 */
#include <future>
#include <latch>
#include <thread>

#include <fmt/format.h>

#include "core/CoreTest.h"
#include "engine/Time.h"

namespace seoga {
namespace {

using testing::ElementsAre;
using Scheduler = CoreTest;

void PostTo(int a_nWorker, HProcManager::Func a_func) {
    HProcManager::RunInThread(std::move(a_func), 0, 0, "work", a_nWorker);
}

TEST_F(Scheduler, CountsPassesAndKeepsThePostingOrder) {
    std::string ran;
    const auto note = [&](char a_name) { ran += a_name; };
    // Posted first, yet last to run: it waits for the third pass, while '2' needs two and 'a' only
    // one. The job on the main thread posts 'b' while it runs, and that lands behind '2', so the
    // text grows from "a" to "a2b" to "a2b3".
    HProcManager::RunNextFrameOnMainThread(note, '3', "none", 2);
    HProcManager::RunNextFrameOnMainThread(note, '2');
    HProcManager::RunNextFrameOnMainThread([&] { HProcManager::RunOnMainThread(note, 'b'); }, 0);
    HProcManager::RunOnMainThread(note, 'a');

    for (const char* soFar : {"a", "a2b", "a2b3"}) {
        Pass();
        EXPECT_EQ(ran, soFar);
    }
}

TEST_F(Scheduler, WaitsForBothCountersInRealTime) {
    // At half speed, 0.5 seconds of scaled time would take a full real second. The last check, 0.5
    // real seconds give or take 0.1, therefore fails if the delay follows the game's clock.
    Time::SetScale(0.5f);
    bool timed = false, counted = false;
    HProcManager::RunOnMainThread([&] { timed = true; }, 0.5f, 3);
    // Both limits must be met. This job is held by its ten passes, the other by its half second
    // although its three passes are long over.
    HProcManager::RunOnMainThread([&] { counted = true; }, 0.01f, 10);

    for (int i = 0; i < 9; ++i) Pass();
    EXPECT_FALSE(counted);
    Pass();
    EXPECT_TRUE(counted);
    EXPECT_FALSE(timed);
    m_driver.Until([&] { return timed; });
    EXPECT_NEAR(Time::RealNow(), 0.5, 0.1);
}

TEST_F(Scheduler, TimersRepeatAtMostOnceAPassUntilStopped) {
    int quick = 0, slow = 0, once = 0;
    // An interval of 0 means once a pass, so three passes give three runs and the stopped timer
    // stays at 3. The slow one fires after 1, 2 and 3 seconds, and the wait of 3.5 leaves half a
    // second of slack.
    const HProcItemPtr timer = HProcManager::RunTimer([&] { ++quick; }, 0, true, true);
    HProcManager::RunTimer([&] { ++slow; }, 1, true, true);
    HProcManager::RunTimer([&] { ++once; }, 1);

    for (int i = 0; i < 3; ++i) Pass();
    HProcManager::StopProc(timer);
    m_driver.Wait(3.5f);
    EXPECT_EQ(std::tuple(quick, slow, once), std::tuple(3, 3, 1));
}

TEST_F(Scheduler, CancelsOnlyTheWaitingJobsOfATag) {
    std::string ran;
    // Runs first in the pass. "due" carries the same tag but belongs to this pass already, so
    // clearing no longer reaches it; "waiting" still has a pass to go and is dropped.
    HProcManager::RunOnMainThread([] { HProcManager::ClearProc("AUTO_PLAY"); });
    HProcManager::RunOnMainThread([&] { ran += "due "; }, 0, 0, "AUTO_PLAY");
    HProcManager::RunOnMainThread([&] { ran += "waiting "; }, 0, 2, "AUTO_PLAY");
    HProcManager::RunOnMainThread([&] { ran += "untagged"; }, 0, 2, "");
    // An empty tag cancels nothing, so the untagged job still runs in the second pass.
    HProcManager::ClearProc("");

    EXPECT_TRUE(HProcManager::IsExistTagFuncInQueue("AUTO_PLAY"));
    Pass();
    EXPECT_FALSE(HProcManager::IsExistTagFuncInQueue("AUTO_PLAY"));
    Pass();
    EXPECT_EQ(ran, "due untagged");
}

TEST_F(Scheduler, AFailingJobIsLoggedAndTheNextOneRuns) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    const auto failOddly = [] { throw 42; };
    std::atomic<int> ran = 0;
    HProcManager::RunOnMainThread(fail);
    HProcManager::RunOnMainThread(failOddly);
    HProcManager::RunOnMainThread([&] { ++ran; });
    // There is no worker 7: its jobs go to worker 0, as the "Thread[0]" lines in the log show.
    for (const int worker : {2, 7}) {
        PostTo(worker, fail);
        PostTo(worker, failOddly);
        PostTo(worker, [&] { ++ran; });
    }

    // Each counting job stands behind the two failing ones of its own thread, so a count of 3 also
    // means that all six errors have been raised.
    m_driver.Until([&] { return ran == 3; });
    constexpr std::string_view kOdd = " : an exception of unknown type";
    EXPECT_THAT(m_log.Lines(Log::Level::Error),
                testing::UnorderedElementsAre("HProcManager : broken", "Thread[2] exception : broken",
                                              "Thread[0] exception : broken", fmt::format("HProcManager{}", kOdd),
                                              fmt::format("Thread[2] exception{}", kOdd),
                                              fmt::format("Thread[0] exception{}", kOdd)));
    m_log.Clear();
}

TEST_F(Scheduler, ABusyWorkerHoldsUpOnlyItsOwnJobs) {
    m_driver.bWaitsForWork = false;
    std::latch release(1);
    std::promise<void> anyWorker, last;
    std::vector<int> order;
    PostTo(2, [&] { release.wait(); });
    for (int i = 0; i < 3; ++i) PostTo(2, [&, i] { order.push_back(i); });
    PostTo(2, [&] { last.set_value(); });
    HProcManager::RunInThread([&] { anyWorker.set_value(); });

    // Has to return while worker 2 is still blocked, because the latch is opened only further
    // down.
    Pass();
    anyWorker.get_future().wait();
    EXPECT_TRUE(HProcManager::IsExistTagFuncInQueue("work"));
    release.count_down();
    // The last job follows the three that fill the vector. Waiting for its promise makes their
    // writes visible here, so the vector needs no lock.
    last.get_future().wait();
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    // The jobs refer to the latch and the promises on this stack, so the workers are stopped
    // before those go.
    Stop();
}

TEST_F(Scheduler, TakesJobsFromAnyThreadAndHandsResultsToTheMainOne) {
    constexpr int kThreads = 3, kJobsEach = 200;
    const auto mainThread = std::this_thread::get_id();
    // A plain int is enough, as only closures posted to the main thread add to it. One that ran
    // elsewhere would add 0, and the total of 600 would never be reached.
    int delivered = 0;
    const auto work = [&] {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        HProcManager::RunOnMainThread([&] { delivered += std::this_thread::get_id() == mainThread; });
    };
    HProcManager::Init();
    {
        // The threads join at the closing brace. The frames inside the block run beside them, so
        // posting and passing overlap.
        std::vector<std::jthread> posters;
        posters.reserve(kThreads);
        for (int i = 0; i < kThreads; ++i)
            posters.emplace_back([&] {
                for (int job = 0; job < kJobsEach; ++job) HProcManager::RunInThread(work);
            });
        m_driver.Frames(5);
    }
    m_driver.Until([&] { return delivered == kThreads * kJobsEach; });
}

TEST_F(Scheduler, RunAsyncAlwaysCompletes) {
    bool ran = false;
    EXPECT_TRUE(Await(HProcManager::RunAsync([&] { ran = true; })));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(Await(HProcManager::RunAsync(nullptr)));

    // Posted beforehand because Await does not return until the job is settled. Cancelling a job
    // that waits five seconds completes it with false.
    HProcManager::RunOnMainThread([] { HProcManager::ClearProc("late"); });
    EXPECT_FALSE(Await(HProcManager::RunAsync([] {}, 5, 0, "late")));

    EXPECT_FALSE(Await(HProcManager::RunAsync([] { throw std::runtime_error("broken"); })));
    EXPECT_TRUE(m_log.Contains("exception : broken"));
    m_log.Clear();
}

TEST_F(Scheduler, WaitingJobsOutliveTheComponentButNotTheRun) {
    std::atomic<int> ran = 0;
    HProcManager::RunInThread([&] { ++ran; }, 0, 2);
    Pass();
    HProcManager::shared().GetNode().Destroy();
    // Of the two passes one is used up. Ten frames without the component do not count down the
    // other; the next Pass does.
    m_driver.Frames(10);
    EXPECT_EQ(ran, 0);
    Pass();
    m_driver.Until([&] { return ran == 1; });

    HProcManager::RunOnMainThread([&] { ++ran; });
    Restart();
    Pass();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace seoga
