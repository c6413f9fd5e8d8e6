/*
 * Drops lines below a level shared by all threads and passes the rest to a single spdlog logger.
 */
#include "server/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace server::Log {
namespace {

// Indexed by Level, so the order must match. Off has no entry, and Write returns before using it.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

std::atomic<Level> leastLevel = Level::Warning;

}  // namespace

void SetLevel(Level level) {
    leastLevel = level;
}

void Write(Level level, std::string_view line) {
    if (level < leastLevel || level == Level::Off) return;
    static spdlog::logger logger("server", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace server::Log
