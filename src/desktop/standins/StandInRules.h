#pragma once

#include <functional>

namespace seoga {

/// Whether the servers are on this machine. Only then does a stand-in grant an identity, a reward or a post.
bool StandInsMayGrant();

/// Runs a service's event on another thread, as the phone's do. Events keep their order.
void RaiseOffThread(std::function<void()> a_event);

}  // namespace seoga
