#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <memory>

namespace seoga {

/// Anything that a Ref can point to: nodes and components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True from the request to destroy it; its memory lasts until the end of that frame.
    bool IsDestroyed() const { return *m_pLife != Life::Alive; }

protected:
    Object() = default;
    ~Object() { *m_pLife = Life::Gone; }
    void MarkDestroyed() { *m_pLife = Life::Destroyed; }

private:
    enum class Life { Alive, Destroyed, Gone };
    template <class>
    friend class Ref;
    std::shared_ptr<std::atomic<Life>> m_pLife = std::make_shared<std::atomic<Life>>(Life::Alive);
};

[[noreturn]] void ThrowNullRef();

/// Points to a node or component without owning it, and reads as null once the frame that destroyed it has ended.
/// Following a null Ref throws; the frame loop logs that and goes on. Copied on any thread, followed on the main one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* a_pTarget) : m_pTarget(a_pTarget) {
        if (a_pTarget) m_pLife = static_cast<const Object*>(a_pTarget)->m_pLife;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& a_other) : Ref(a_other.Get()) {}

    T* Get() const { return m_pLife && *m_pLife != Object::Life::Gone ? m_pTarget : nullptr; }
    /// Null already from the request to destroy the target.
    T* GetIfAlive() const { return m_pLife && *m_pLife == Object::Life::Alive ? m_pTarget : nullptr; }

    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowNullRef();
        return *m_pTarget;
    }

private:
    T* m_pTarget = nullptr;
    std::shared_ptr<std::atomic<Object::Life>> m_pLife;
};

/// The live instance of a class. A component that declares `static inline Current<Self> current` has it set whenever
/// one is made; it reads as null from the request to destroy that one.
template <class T>
class Current {
public:
    void Set(T* a_pTarget) { m_target = a_pTarget; }
    T* Get() const { return m_target.GetIfAlive(); }

    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowNullRef();
        return *Get();
    }

private:
    Ref<T> m_target;
};

/// A callback that is dropped once its owner is destroyed. Takes a member function of the owner, or any callable.
/// Made and called on the main thread; it may pass through others on the way.
template <class T, class Callable>
auto Guard(T* a_pOwner, Callable a_callable) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        return [ owner = Ref<T>(a_pOwner), a_callable ]<class... Args>
        requires std::invocable<Callable, T*, Args...>(Args && ... a_args) {
            if (T* alive = owner.GetIfAlive()) (alive->*a_callable)(std::forward<Args>(a_args)...);
        };
    } else {
        return [ owner = Ref<T>(a_pOwner), callable = std::move(a_callable) ]<class... Args>
        requires std::invocable<const Callable&, Args...>(Args && ... a_args) {
            if (owner.GetIfAlive()) callable(std::forward<Args>(a_args)...);
        };
    }
}

}  // namespace seoga
