/*
 * Sends log lines to a rotating file and to one observer, and keeps a bounded list of caught
 * exceptions. Failures::Report goes through Log::Error into Write, so a reported failure is also a
 * log line. The file, the observer and the list share one mutex, which is held while the observer
 * runs.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr std::size_t kOldFilesKept = 1;
// Nobody takes the failures in a normal run.
constexpr std::size_t kMaxFailuresKept = 100;

// Recursive because Report holds it while Write locks it again, and because an observer may itself
// log. A plain mutex would deadlock in both cases.
std::recursive_mutex mutex;
std::unique_ptr<spdlog::logger> file;
std::function<void(Log::Level, std::string_view)> lineObserver;
std::vector<std::string> failures;

spdlog::level::level_enum FileLevel(Log::Level level) {
    if (level == Log::Level::Error) return spdlog::level::err;
    return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::OpenFile(const std::string& path) {
    const std::scoped_lock lock(mutex);
    try {
        // The _st sink does no locking and relies on the mutex here. The final true rotates on
        // opening, so a run starts a new file and the previous one becomes the single old file
        // kept.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, kOldFilesKept, true);
        file = std::make_unique<spdlog::logger>("", std::move(sink));
        // FileLevel returns nothing below info, so every line is flushed as it is written and
        // survives a crash.
        file->flush_on(spdlog::level::info);
        // A full disk costs log lines; it must not flood the terminal as well.
        file->set_error_handler([](const std::string& /*error*/) {});
    } catch (const spdlog::spdlog_ex& error) {
        fmt::print(stderr, "Going on without a log: {}\n", error.what());
    }
}

void Log::SetObserver(std::function<void(Level, std::string_view)> observer) {
    const std::scoped_lock lock(mutex);
    lineObserver = std::move(observer);
}

void Log::Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (file) file->log(FileLevel(level), line);
    if (lineObserver) lineObserver(level, line);
}

void Failures::Report(std::string_view where, std::string_view what) {
    const std::scoped_lock lock(mutex);
    const std::string line = fmt::format("{}: {}", where, what);
    Log::Error("Caught in {}", line);
    // Once 100 are waiting, further failures are still logged but no longer kept for Take.
    if (failures.size() < kMaxFailuresKept) failures.push_back(line);
}

std::vector<std::string> Failures::Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(failures, {});
}

}  // namespace engine
