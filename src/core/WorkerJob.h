#pragma once

#include <atomic>

#include "core/HProcManager.h"

namespace seoga {

/// Work on one of the scheduler's workers whose result a routine awaits. It is posted at construction and goes on when
/// nobody waits any more, so it captures values. Copies name the same job.
template <class T>
class WorkerJob {
public:
    /// The further arguments are those of HProcManager::RunInThread.
    template <std::invocable Work, class... Rest>
    explicit WorkerJob(Work a_work, const Rest&... a_rest) {
        // The flag goes up when the scheduler lets go of the job, whether it ran, threw or was cancelled.
        const std::shared_ptr<T> result(&m_pState->result, [state = m_pState](T*) { state->bDone = true; });
        HProcManager::RunInThread([result, work = std::move(a_work)] { *result = work(); }, a_rest...);
    }

    bool IsDone() const { return m_pState->bDone; }
    /// Asks once a frame. T() when the job threw or was cancelled. The result is moved out, so await it once.
    Task<T> Result() const { return Await(m_pState); }

private:
    struct State {
        T result{};
        std::atomic<bool> bDone = false;
    };

    static Task<T> Await(std::shared_ptr<State> a_pState) {
        while (!a_pState->bDone) co_await NextFrame();
        co_return std::move(a_pState->result);
    }

    std::shared_ptr<State> m_pState = std::make_shared<State>();
};

template <class Work, class... Rest>
WorkerJob(Work, const Rest&...) -> WorkerJob<std::invoke_result_t<Work>>;

}  // namespace seoga
