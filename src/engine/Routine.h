#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace seoga {

namespace detail {

template <class T>
struct TaskResult {
    void return_value(T a_value) { value.emplace(std::move(a_value)); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A coroutine on the main thread. Nothing runs until a component starts it (Component::StartRoutine) or a running
/// one awaits it. Arguments must be taken by value.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> a_ended) noexcept {
                return a_ended.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Task(Task&& a_other) noexcept : m_frame(std::exchange(a_other.m_frame, nullptr)) {}
    Task& operator=(Task a_other) noexcept {
        std::swap(m_frame, a_other.m_frame);
        return *this;
    }
    ~Task() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> a_caller) {
        m_frame.promise().caller = a_caller;
        return m_frame;
    }
    T await_resume() {
        if (m_frame.promise().failure) std::rethrow_exception(m_frame.promise().failure);
        return m_frame.promise().Take();
    }

private:
    friend class RoutineRunner;
    explicit Task(std::coroutine_handle<promise_type> a_frame) : m_frame(a_frame) {}
    std::coroutine_handle<promise_type> m_frame;
};

using Routine = Task<>;

/// Names a started routine; the default names none.
enum class RoutineId : std::uint64_t {};

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    explicit Wait(Phase a_phase, std::function<bool()> a_isOver = nullptr, bool a_bMayBeOverAtOnce = false)
        : m_phase(a_phase), m_isOver(std::move(a_isOver)), m_bMayBeOverAtOnce(a_bMayBeOverAtOnce) {}

    /// Over once the clock reads the end. The time that its routine spends paused does not count.
    struct Deadline {
        double (*pfnClock)();
        double end;
    };
    explicit Wait(Deadline a_deadline) : m_phase(Phase::Update), m_deadline(a_deadline) {}

    bool await_ready() const { return m_bMayBeOverAtOnce && m_isOver(); }
    void await_suspend(std::coroutine_handle<> a_waiter);
    void await_resume() const {}

private:
    Phase m_phase;
    std::function<bool()> m_isOver;
    std::optional<Deadline> m_deadline;
    bool m_bMayBeOverAtOnce = false;
};

/// After the per-frame steps of the next frame.
Wait NextFrame();
/// Game time, which the time scale stretches; at least until the next frame.
Wait Seconds(float a_fSeconds);
Wait RealSeconds(float a_fSeconds);
Wait NextFixedStep();
/// After this frame's drawing.
Wait EndOfFrame();

/// Asks at once and then once a frame.
template <class Condition>
Wait Until(Condition&& a_condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "g++ 12 destroys a lambda's captures twice inside co_await: capture by reference, or name it first");
    return Wait(Wait::Phase::Update, std::forward<Condition>(a_condition), true);
}

}  // namespace seoga
