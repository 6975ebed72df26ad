#pragma once

/// Chance for play, replayable from the Platform's seed. Not for secrets. Any thread.
namespace seoga::Random {

/// From a_nMin up to but not including a_nEnd; a_nMin when that range is empty.
int Int(int a_nMin, int a_nEnd);
float Float(float a_fMin, float a_fMax);

}  // namespace seoga::Random
