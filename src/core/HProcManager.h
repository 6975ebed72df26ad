#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "core/HRunnable.h"
#include "engine/scene/Component.h"

namespace seoga {

/// A posted job. Callers keep one only to stop it.
struct HProcItem;
using HProcItemPtr = std::shared_ptr<HProcItem>;

/// Defers work and moves it between threads. Jobs are posted from any thread and wait until both their delay, in real
/// seconds, and their count of passes have run out. A pass is made at the end of each frame that had a fixed step: it
/// runs the due main-thread jobs in posting order and hands the others to four workers. A job that throws is logged.
///
///     HProcManager::RunOnMainThread(Guard(this, &UIGame::OnAutoPlay), 1.5f, 0, "AUTO_PLAY");
///     HProcManager::RunInThread([text] { HProcManager::RunOnMainThread(Show, Parse(text)); });
class HProcManager : public Component {
public:
    using Func = HRunnable::Func<>;

    static inline bool DEBUG_MODE = false;
    static constexpr int MAX_THREAD_COUNT = 4;
    static constexpr int kAnyThread = -1;
    static constexpr std::string_view kNoTag = "none";

    static inline Current<HProcManager> current;
    /// Main thread only. Posting there creates the scheduler, too.
    static HProcManager& shared();
    static HProcManager& Init() { return shared(); }

    static HProcItemPtr RunOnMainThread(Func a_func, float a_fDelay = 0, int a_nDelayFrame = 0,
                                        std::string_view a_strTag = kNoTag);
    /// Lets that many passes go by and runs in the one after.
    static HProcItemPtr RunNextFrameOnMainThread(Func a_func, int a_nSkipFrameCount = 1,
                                                 std::string_view a_strTag = kNoTag);
    /// Jobs for one worker run one after another. An index past the last worker means the first.
    static HProcItemPtr RunInThread(Func a_func, float a_fDelay = 0, int a_nDelayFrame = 0,
                                    std::string_view a_strTag = kNoTag, int a_nThreadIndex = kAnyThread);
    static HProcItemPtr RunTimer(Func a_func, float a_fInterval, bool a_bInMainThread = true, bool a_bRepeat = false,
                                 std::string_view a_strTag = kNoTag);
    /// Posts to a worker when awaited. False for no callable, and for a job that threw or was cancelled.
    static Task<bool> RunAsync(Func a_func, float a_fDelay = 0, int a_nDelayFrame = 0,
                               std::string a_strTag = std::string(kNoTag), int a_nThreadIndex = kAnyThread);

    /// @name The same for a callable of one argument, which follows it.
    /// @{
    template <class T, std::invocable<T&> F, class... Rest>
    static HProcItemPtr RunOnMainThread(F a_func, T a_obj, Rest... a_rest) {
        return RunOnMainThread(Bind(std::move(a_func), std::move(a_obj)), a_rest...);
    }
    template <class T, std::invocable<T&> F>
    static HProcItemPtr RunNextFrameOnMainThread(F a_func, T a_obj, std::string_view a_strTag = kNoTag,
                                                 int a_nSkipFrameCount = 1) {
        return RunNextFrameOnMainThread(Bind(std::move(a_func), std::move(a_obj)), a_nSkipFrameCount, a_strTag);
    }
    template <class T, std::invocable<T&> F, class... Rest>
    static HProcItemPtr RunInThread(F a_func, T a_obj, Rest... a_rest) {
        return RunInThread(Bind(std::move(a_func), std::move(a_obj)), a_rest...);
    }
    template <class T, std::invocable<T&> F, class... Rest>
    static HProcItemPtr RunTimer(F a_func, T a_obj, float a_fInterval, Rest... a_rest) {
        return RunTimer(Bind(std::move(a_func), std::move(a_obj)), a_fInterval, a_rest...);
    }
    /// @}

    /// These three cancel jobs that still wait; one that is already due runs. The empty tag cancels nothing.
    static void ClearProc(std::string_view a_strTag);
    static void ClearProc();
    static void StopProc(const HProcItemPtr& a_procItem);
    /// Whether a job of that tag waits or is due. One that is running no longer counts.
    static bool IsExistTagFuncInQueue(std::string_view a_strTag);

    /// Drops the due worker jobs and waits for the running ones. The next worker job starts the workers again.
    /// Main thread only.
    static void StopThread();

private:
    template <class F, class T>
    static Func Bind(F a_func, T a_obj) {
        return [func = std::move(a_func), obj = std::move(a_obj)]() mutable { func(obj); };
    }

    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;
    Routine Dispatch();
};

}  // namespace seoga
