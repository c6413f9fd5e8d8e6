// The log, and the net that keeps one failing callback from ending the game. Logging is safe from any thread.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace Log {

enum class Level { Info, Warning, Error };

// Until this is called, lines go only to the observer.
void OpenFile(const std::string& path);
// Lets tests and the autoplayer see every line. The observer runs on the thread that logs.
void SetObserver(std::function<void(Level, std::string_view)> observer);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Exceptions that were caught so that the game could go on. Each is a defect, and tests fail on them.
namespace Failures {
void Report(std::string_view where, std::string_view what);
// Returns the failures since the last call.
std::vector<std::string> Take();
}  // namespace Failures

template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Failures::Report(where, error.what());
    }
}

}  // namespace engine
