#pragma once

#include "core/HProcManager.h"

namespace seoga {

/// Guard, for a service that calls back on any thread: the call becomes a main-thread job.
template <class T, class Callable>
auto OnMainThread(T* a_pOwner, Callable a_callable) {
    return [guarded = Guard(a_pOwner, std::move(a_callable))](auto... a_args) {
        HProcManager::RunOnMainThread([guarded, a_args...] { guarded(a_args...); });
    };
}

}  // namespace seoga
