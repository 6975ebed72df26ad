/*
 * Reads the fault tests' settings from the environment at each call.
 */
#include "Rounds.h"

#include <cstdlib>
#include <string>

namespace seoga {

int FaultRounds(int a_nShort, int a_nLong) {
    // Being set is enough: even "0" gives a_nLong.
    return std::getenv("SEOGA_LONG_FAULTS") ? a_nLong : a_nShort;
}

std::uint32_t FaultSeed(std::uint32_t a_nDefault) {
    const char* strSeed = std::getenv("SEOGA_FAULT_SEED");
    // stoul throws when no number leads the text.
    return strSeed ? static_cast<std::uint32_t>(std::stoul(strSeed)) : a_nDefault;
}

}  // namespace seoga
