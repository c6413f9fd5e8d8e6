/*
 * Performs HTTP requests with libcurl, either on the caller's thread or on one thread for each
 * request. Start launches the thread, Perform does the transfer there, and Engine::Post carries
 * the result back to the main thread, which removes the thread and completes the Pending. The list
 * of threads has no lock, so only the main thread may start or cancel requests. Workers share
 * nothing with it but the stop token and the atomic byte counter.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <list>
#include <span>
#include <thread>

#include "engine/Engine.h"

namespace engine::Http {
namespace {

constexpr std::int64_t kMaxPageBytes = 16 << 20;
constexpr long kMaxRedirects = 5;

struct Request {
    std::string url;
    // The limit for the whole request, or else for connecting and for each silence.
    float seconds;
    bool limitsWholeRequest;
    std::int64_t maxBytes;
    // Null when nobody follows the progress. Atomic, as the worker adds to it while others read.
    std::shared_ptr<std::atomic<std::int64_t>> received;
};

// What curl's callbacks get as their user pointer. It refers to the request, which has to outlive
// it.
struct Transfer {
    const Request& request;
    std::stop_token stop;
    HttpResponse response;
};

// A list, so that the iterator each request keeps to its own thread survives the coming and going
// of others.
std::list<std::jthread> threads;

std::size_t Append(char* bytes, std::size_t /*one*/, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.response.body.append(bytes, count);
    if (transfer.request.received) *transfer.request.received += static_cast<std::int64_t>(count);
    // Any result but `count` makes curl give up with an error. A body of exactly maxBytes passes.
    return std::ssize(transfer.response.body) <= transfer.request.maxBytes ? count : 0;
}

// Reads that many decimal digits; -1 when they are not all there.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (const char digit : text.substr(at, count)) {
        if (digit < '0' || digit > '9') return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

int IndexIn(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

std::optional<std::time_t> ParseDate(std::string_view text) {
    static constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Where "Tue, 15 Nov 1994 08:12:31 GMT" has a name or a number, this has a blank to fill.
    constexpr std::string_view kShape = "___, __ ___ ____ __:__:__ GMT";
    // With the length settled, every fixed position below lies within the text.
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] != '_' && text[i] != kShape[i]) return std::nullopt;
    }
    // Both lists start at 0, as tm_wday and tm_mon do.
    const int weekday = IndexIn(kDays, text.substr(0, 3));
    const int month = IndexIn(kMonths, text.substr(8, 3));
    std::tm time{};
    time.tm_mday = Digits(text, 5, 2);
    time.tm_mon = month;
    time.tm_year = Digits(text, 12, 4) - 1900;
    time.tm_hour = Digits(text, 17, 2);
    time.tm_min = Digits(text, 20, 2);
    time.tm_sec = Digits(text, 23, 2);
    // A failed Digits gives -1, which each test rejects; for the year that is -1 - 1900 = -1901. A
    // day too large for its month is left to timegm.
    if (weekday < 0 || month < 0 || time.tm_mday < 1 || time.tm_year < -1900 || time.tm_hour < 0 || time.tm_hour > 23 ||
        time.tm_min < 0 || time.tm_min > 59 || time.tm_sec < 0 || time.tm_sec > 59) {
        return std::nullopt;
    }
    // Kept because timegm rewrites its argument: 31 Feb 2023 comes back as 3 March, and the day no
    // longer matches.
    const std::tm asked = time;
    const std::time_t seconds = timegm(&time);
    // timegm carries a day beyond the month's last into the next month, and names the day of the week.
    if (time.tm_mday != asked.tm_mday || time.tm_mon != asked.tm_mon || time.tm_wday != weekday) return std::nullopt;
    return seconds;
}

namespace {

// Curl calls this throughout a transfer, about once a second when nothing arrives. A result other
// than 0 ends the transfer.
int IsCancelled(void* user, curl_off_t /*toReceive*/, curl_off_t /*received*/, curl_off_t /*toSend*/,
                curl_off_t /*sent*/) {
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

// Blocks until the transfer ends. Failures come back in `error` and are not thrown.
HttpResponse Perform(const Request& request, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    Transfer transfer{request, stop};
    const long milliseconds = std::lround(request.seconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Signals belong to the whole process, and requests run on several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this, a request that has timed out still waits for a name server that does not answer.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    // A download is limited only while connecting, so a slow but steady one may take as long as it
    // needs.
    curl_easy_setopt(curl, request.limitsWholeRequest ? CURLOPT_TIMEOUT_MS : CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl takes whole seconds here. Rounding up turns 2.5 into 3, and keeps 0.4 from becoming 0,
    // which would switch the check off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::lround(std::ceil(request.seconds)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default, and IsCancelled would not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    HttpResponse& response = transfer.response;
    // Returns a fresh response with only the error, dropping any part of the body. A status such
    // as 404 is no failure to curl and goes on below.
    if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK) return {curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The -1 selects the last answer, so after redirects the date is that of the final host.
    if (curl_header* date = nullptr; curl_easy_header(curl, "Date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK) {
        response.date = ParseDate(date->value);
    }
    // `response` is a reference into `transfer`, so without std::move the body would be copied.
    return std::move(response);
}

void StartLibrary() {
    // A static local is initialised once, even if several threads arrive together.
    [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
}

Pending<HttpResponse> Start(Request request) {
    StartLibrary();
    auto pending = Pending<HttpResponse>::Begin();
    // The empty slot comes first, so that the thread can carry the iterator to its own place in
    // the list.
    const auto thread = threads.emplace(threads.end());
    *thread = std::jthread([request = std::move(request), pending, thread](const std::stop_token& stop) {
        // Perform runs on the worker, while the capture is made; only the body below runs on the
        // main thread. Erasing the thread there joins it, which is short, as its work is done.
        Engine::Post([response = Perform(request, stop), pending, thread] {
            threads.erase(thread);
            pending.Complete(response);
        });
    });
    return pending;
}

}  // namespace

Pending<HttpResponse> Get(std::string url, float timeoutSeconds) {
    return Start({std::move(url), timeoutSeconds, true, kMaxPageBytes});
}

HttpResponse GetNow(std::string url, float timeoutSeconds) {
    StartLibrary();
    // An empty stop token never asks to stop, so CancelAll does not reach this request.
    return Perform({std::move(url), timeoutSeconds, true, kMaxPageBytes}, {});
}

Pending<HttpResponse> Download(std::string url, float stallSeconds, std::int64_t maxBytes,
                               std::shared_ptr<std::atomic<std::int64_t>> received) {
    return Start({std::move(url), stallSeconds, false, maxBytes, std::move(received)});
}

void detail::CancelAll() {
    // All are asked before any is joined, so they wind down side by side. Clearing the list then
    // waits for each, and voids the iterators in completions that have not run, so none may run
    // afterwards.
    for (std::jthread& thread : threads) thread.request_stop();
    threads.clear();
}

}  // namespace engine::Http
