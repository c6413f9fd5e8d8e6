// The persistent key-value store. Changes are saved at the end of the frame by replacing the file atomically: a kill at
// any moment leaves the old file or the new one. A damaged file is set aside with a log line.
#pragma once

#include <string>
#include <string_view>

namespace engine::Settings {

// A key that is missing, or holds another kind of value, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

// False when the file could not be written. The values stay in memory, and the end of every frame tries again until
// it can.
bool Save();

namespace detail {
// An empty path keeps everything in memory.
void Open(const std::string& path);
void SaveChanges();
}  // namespace detail

}  // namespace engine::Settings
