// HTTP requests. They run on a thread of their own, so an unreachable host never stalls a frame.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "engine/content/Content.h"

namespace engine {

struct HttpResponse {
    // Empty when an answer came, whatever its status.
    std::string error;
    int status = 0;
    // The Date header.
    std::optional<std::time_t> date;
    std::string body;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

namespace Http {

// Completes on the main thread, within the time-out.
Pending<HttpResponse> Get(std::string url, float timeoutSeconds);

}  // namespace Http

}  // namespace engine
