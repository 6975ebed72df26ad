#pragma once

#include <functional>

namespace seoga {

/// Calls a callback unless it is empty. It calls a copy, so the callback may replace itself.
template <class... Params, class... Args>
void Notify(std::function<void(Params...)> a_callback, Args&&... a_args) {
    if (a_callback) a_callback(std::forward<Args>(a_args)...);
}

}  // namespace seoga
