/*
 * Decodes UTF-8 one character at a time. Take does the reading, and Next and Length step by means
 * of it, so all three agree on where characters begin.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

char32_t Take(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    std::size_t end = offset;
    for (int i = 1; i < length; ++i, ++end) {
        // The offset has passed only the lead byte so far, so a broken sequence costs one byte and
        // reading resumes right behind it.
        if (end == text.size() || !IsContinuation(text[end])) return kReplacement;
        character = character << 6U | (static_cast<unsigned char>(text[end]) & 0x3FU);
    }
    offset = end;
    return character;
}

std::size_t Next(std::string_view text, std::size_t offset) {
    if (offset < text.size()) Take(text, offset);
    return offset;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && IsContinuation(text[offset])) --offset;
    return offset;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = Next(text, offset)) ++length;
    return length;
}

}  // namespace engine::Utf8
