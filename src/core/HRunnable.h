#pragma once

#include <functional>

namespace seoga {

/// The framework's callable types.
class HRunnable {
    template <class... Types>
    struct Signature;
    template <class R>
    struct Signature<R> {
        using Type = R();
    };
    template <class T, class R>
    struct Signature<T, R> {
        using Type = R(T);
    };
    template <class T, class U, class R>
    struct Signature<T, U, R> {
        using Type = R(T, U);
    };
    template <class T, class U, class V, class R>
    struct Signature<T, U, V, R> {
        using Type = R(T, U, V);
    };

public:
    template <class... Args>
    using Func = std::function<void(Args...)>;

    /// The last type is the result: FuncRet<int, bool> takes an int and gives a bool.
    template <class... Types>
    using FuncRet = std::function<typename Signature<Types...>::Type>;
};

}  // namespace seoga
