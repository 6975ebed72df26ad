/*
 * Counts the living Activity objects of the process under one mutex and wakes the waiting threads
 * when the count falls to zero.
 */
#include "platform/Activity.h"

#include <condition_variable>
#include <mutex>

namespace seoga {
namespace {

std::mutex g_mutex;
std::condition_variable g_becameIdle;
int g_nLiving = 0;

}  // namespace

Activity::Activity() {
    const std::scoped_lock lock(g_mutex);
    ++g_nLiving;
}

// A copy counts as one more, since its destructor subtracts one too.
Activity::Activity(const Activity&) : Activity() {}

Activity::~Activity() {
    const std::scoped_lock lock(g_mutex);
    if (--g_nLiving == 0) g_becameIdle.notify_all();
}

bool Activity::WaitUntilIdle(std::chrono::milliseconds a_limit) {
    std::unique_lock lock(g_mutex);
    return g_becameIdle.wait_for(lock, a_limit, [] { return g_nLiving == 0; });
}

}  // namespace seoga
