#pragma once
// The outcome of one web request, as the game reads it.

#include <string>

namespace engine {

struct HttpResponse {
    /// Empty on success; otherwise why it failed: a transport error (refused, timed out, TLS
    /// check failed, reply too large) or "HTTP <status>" for an error status. The body of an
    /// error status is still in `text`.
    std::string error;
    /// The HTTP status (0 when no reply arrived, e.g. a transport error or a local file).
    long status = 0;
    /// The reply body (arbitrary bytes; for a file address, the file's content).
    std::string text;
    /// True when the request hit its time-out.
    bool timedOut = false;

    bool ok() const { return error.empty(); }
};

}  // namespace engine
