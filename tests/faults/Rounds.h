#pragma once

#include <cstdint>

namespace seoga {

/// How many times a fault test tries its fault: the short count in the ordinary run, the long one when
/// SEOGA_LONG_FAULTS is set (tools/faults.sh sets it).
int FaultRounds(int a_nShort, int a_nLong);

/// The seed of a fault test's random choices: SEOGA_FAULT_SEED when it is set, else a_nDefault. A failure names the
/// seed and the round, so that it can be replayed.
std::uint32_t FaultSeed(std::uint32_t a_nDefault = 1);

}  // namespace seoga
