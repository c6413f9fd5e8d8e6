// Stepping through UTF-8 by byte offsets. Bad bytes read as U+FFFD, one at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

// Reads the character at the offset, and moves the offset past it.
char32_t Take(std::string_view text, std::size_t& offset);
// These stop at the ends of the text.
std::size_t Next(std::string_view text, std::size_t offset);
std::size_t Previous(std::string_view text, std::size_t offset);
int Length(std::string_view text);

}  // namespace engine::Utf8
