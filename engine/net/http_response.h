#pragma once
// The answer to an HTTP request.

#include <string>

namespace engine {

struct HttpResponse {
    // The HTTP status of the last reply (after redirects), or 0 when no reply came.
    int status = 0;
    // The reply's body, when the transfer completed.
    std::string body;
    // Why the transfer failed (unreachable host, refused connection, TLS, timeout, a refused URL
    // or redirect); empty when it completed, whatever the status.
    std::string error;
};

}  // namespace engine
