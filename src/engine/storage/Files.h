#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

std::optional<std::string> Read(const std::string& path);
// Makes the folder if needed and swaps the file in whole, readable by its owner only. On failure the old file stays.
bool Replace(const std::string& path, std::string_view bytes);

}  // namespace engine::Files
