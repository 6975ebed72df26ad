#include "platform/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace seoga {
namespace {

/// Lock-free, so that the handler may set it.
std::atomic<bool> g_bCame = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void OnSignal(int) {
    g_bCame = true;
}

}  // namespace

void QuitSignals::Catch() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) {
        // One that the parent has told us to ignore, as a shell does for a job in the background, stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

bool QuitSignals::Came() {
    return g_bCame;
}

}  // namespace seoga
