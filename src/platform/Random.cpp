/*
 * Draws from one generator shared by all threads under a mutex, so a seed replays the same numbers
 * only if the draws also come in the same order.
 */
#include "platform/Random.h"

#include <cmath>
#include <random>

#include "platform/internal/Service.h"

namespace seoga {
namespace {

std::mutex g_mutex;
std::mt19937 g_generator{std::random_device{}()};

}  // namespace

void RestartRandom(const PlatformOptions& a_options) {
    const std::scoped_lock lock(g_mutex);
    g_generator.seed(a_options.nSeed ? *a_options.nSeed : std::random_device{}());
}

int Random::Int(int a_nMin, int a_nEnd) {
    if (a_nEnd <= a_nMin) return a_nMin;
    const std::scoped_lock lock(g_mutex);
    // The distribution includes both bounds: Int(0, 6) draws from 0 to 5.
    return std::uniform_int_distribution(a_nMin, a_nEnd - 1)(g_generator);
}

float Random::Float(float a_fMin, float a_fMax) {
    const std::scoped_lock lock(g_mutex);
    return std::lerp(a_fMin, a_fMax, std::uniform_real_distribution<float>()(g_generator));
}

}  // namespace seoga
