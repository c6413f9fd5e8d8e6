// The server's own log, on standard error. Safe on any thread. Never give it a token.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace server::Log {

enum class Level { Info, Warning, Error, Off };

// The least level that is written; Warning at first.
void SetLevel(Level level);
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

}  // namespace server::Log
