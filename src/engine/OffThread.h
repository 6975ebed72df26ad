#pragma once

#include <chrono>
#include <future>
#include <memory>

#include "engine/Routine.h"

namespace seoga {

namespace detail {
void RunOffThread(std::function<void()> a_work);
/// Drops the work that has not begun and joins the threads.
void StopOffThreadWork();
}  // namespace detail

/// Runs the work on one of the engine's threads and gives its result, or its exception, to the awaiting routine.
/// The work goes on when that routine is stopped, so it captures values. Name the lambda before the co_await.
template <class Work>
Task<std::invoke_result_t<Work>> OffThread(Work a_work) {
    const auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(a_work));
    auto result = job->get_future();
    detail::RunOffThread([job] { (*job)(); });
    // Not at once, however quick the thread: the same script must give the same frames.
    do {
        co_await NextFrame();
    } while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return result.get();
}

}  // namespace seoga
