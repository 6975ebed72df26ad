#pragma once

#include <optional>
#include <string>

#include "service/Call.h"

namespace seoga::service {

/// Runs the function that the form names, as one transaction. None when no server lives at that path.
std::optional<std::string> Answer(std::string_view a_strPath, const Call& a_call);

}  // namespace seoga::service
