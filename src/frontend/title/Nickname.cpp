#include "frontend/title/Nickname.h"

#include <algorithm>

namespace Nickname {
namespace {

int CountUtf16Units(std::string_view utf8) {
    int units = 0;
    for (const unsigned char byte : utf8) {
        const bool continues = (byte & 0xC0) == 0x80;
        const bool beginsPair = byte >= 0xF0;
        if (!continues) units += beginsPair ? 2 : 1;
    }
    return units;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

Flaw Check(std::string_view nickname, std::string_view signs) {
    const int length = CountUtf16Units(nickname);
    if (length < kShortest || length > kLongest) return Flaw::Length;
    const auto isAllowed = [signs](char c) { return IsLetterOrDigit(c) || signs.find(c) != std::string_view::npos; };
    return std::ranges::all_of(nickname, isAllowed) ? Flaw::None : Flaw::Character;
}

}  // namespace Nickname
