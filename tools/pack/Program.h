#pragma once

#include "pack/Source.h"

namespace seoga::pack {

/// Runs a program, without a shell, and returns what it printed. When it fails, so does the pack, with the program's
/// complaint against that place. Any thread.
Bytes RunProgram(const Place& a_place, std::vector<std::string> a_ltArguments, std::string_view a_strInput = {});

}  // namespace seoga::pack
