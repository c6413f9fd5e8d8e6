// HTTP requests. They run on a thread of their own, so an unreachable host never stalls a frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Content.h"

namespace engine {

struct HttpResponse {
    // Empty when an answer came, whatever its status.
    std::string error;
    int status = 0;
    // The Date header, when it has the one form that HTTP prescribes (see ParseDate).
    std::optional<std::time_t> date;
    std::string body;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

namespace Http {

// "Tue, 15 Nov 1994 08:12:31 GMT" and nothing else: the names in English, every number at its full width, and the day
// of the week the one that the date falls on.
std::optional<std::time_t> ParseDate(std::string_view text);

// Completes on the main thread, within the time-out.
Pending<HttpResponse> Get(std::string url, float timeoutSeconds);
// The exception: this one blocks the caller, so keep the time-out short.
HttpResponse GetNow(std::string url, float timeoutSeconds);

// For a large body: it gives up only when nothing has come for that long, or when more than maxBytes come. `received`
// counts the bytes as they arrive.
Pending<HttpResponse> Download(std::string url, float stallSeconds, std::int64_t maxBytes,
                               std::shared_ptr<std::atomic<std::int64_t>> received);

namespace detail {
void CancelAll();
}

}  // namespace Http

}  // namespace engine
