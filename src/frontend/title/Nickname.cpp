/*
 * Judges and filters nicknames: the UTF-8 text is measured in UTF-16 units, and its bytes are then
 * held against letters, digits and the allowed signs.
 */
#include "frontend/title/Nickname.h"

#include <algorithm>

namespace Nickname {
namespace {

int CountUtf16Units(std::string_view utf8) {
    int units = 0;
    for (const unsigned char byte : utf8) {
        // Continuation bytes (10xxxxxx) add nothing, and a lead byte from 0xF0 up stands for a
        // surrogate pair. So "a" counts 1, "é" (C3 A9) 1, and a four-byte emoji 2.
        const bool continues = (byte & 0xC0) == 0x80;
        const bool beginsPair = byte >= 0xF0;
        if (!continues) units += beginsPair ? 2 : 1;
    }
    return units;
}

bool IsAllowed(char c, std::string_view signs) {
    const bool isLetterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    return isLetterOrDigit || signs.find(c) != std::string_view::npos;
}

}  // namespace

Flaw Check(std::string_view nickname, std::string_view signs) {
    const int length = CountUtf16Units(nickname);
    if (length < kShortest || length > kLongest) return Flaw::Length;
    const auto isAllowed = [signs](char c) { return IsAllowed(c, signs); };
    return std::ranges::all_of(nickname, isAllowed) ? Flaw::None : Flaw::Character;
}

std::string KeepAllowed(std::string text) {
    std::erase_if(text, [](char c) { return !IsAllowed(c, kSigns); });
    return text;
}

}  // namespace Nickname
