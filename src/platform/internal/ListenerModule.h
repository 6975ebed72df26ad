#pragma once

#include <functional>

#include "platform/HttpListener.h"

// The listener's HTTP side is a module of its own, libseoga-listener.so beside the program, which the program opens
// late: its HTTP library brings the cipher libraries, which set themselves up and read their configuration as they
// load, and a linked library would do that before every start's main().

namespace seoga::listener {

/// Called on the module's threads, several at a time, with the request as read; the body of a URL-encoded form is
/// left to the caller to take apart. It must not throw.
using Answer = std::function<HttpListener::Reply(HttpListener::Request&)>;

/// The connections that one socket is answering.
struct Serving;

}  // namespace seoga::listener

extern "C" {

/// Begins answering the connections of a socket that is bound and listening, each on a thread of its own. The socket
/// stays the caller's, and so does the answer, which must outlive the serving.
seoga::listener::Serving* SeogaListenerServe(int a_nSocket, const seoga::listener::Answer* a_pAnswer);

/// Stops taking connections, cuts those still open and joins every thread, so that the answer is no longer called.
/// Leaves the socket open.
void SeogaListenerEnd(seoga::listener::Serving* a_pServing);

}  // extern "C"
