#pragma once

#include <exception>
#include <string_view>

#include "platform/Log.h"

namespace seoga {

/// Runs code of the layers above. What it throws is logged and goes no further.
template <class Step>
void Contain(std::string_view a_strWhere, Step&& a_step) {
    try {
        a_step();
    } catch (const std::exception& failure) {
        Log::Error("{} : {}", a_strWhere, failure.what());
    } catch (...) {
        Log::Error("{} : an exception of unknown type", a_strWhere);
    }
}

}  // namespace seoga
