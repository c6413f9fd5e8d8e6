/*
 * Writes and reads ints, floats, bools and UTF-8 text in byte buffers. Each field passes through
 * Slice, which throws FrameError before anything is copied if the field does not fit. Ints go
 * lowest byte first on any machine, and floats travel as the bits of an int. The cursor forms are
 * not symmetrical: writers advance by the field alone, readers by the field and one tag byte, so
 * whoever writes has to put the tags in separately.
 */
#include "wire/ByteConverter.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>

namespace ByteConverter {
namespace {

constexpr int kIntSize = 4;
constexpr int kBoolSize = 1;
constexpr int kTagSize = 1;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The one bounds check.
template <class Byte>
std::span<Byte> Slice(std::span<Byte> bytes, int start, std::ptrdiff_t length) {
    // The length is compared with what is left, since start + length could overflow. In 10 bytes,
    // 4 at offset 8 throw because only 2 are left, while 0 at offset 10 give an empty span.
    if (start < 0 || length < 0 || length > std::ssize(bytes) - start) {
        throw FrameError(fmt::format("{} bytes at offset {} do not fit in {}", length, start, bytes.size()));
    }
    return bytes.subspan(start, length);
}

ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The length of the UTF-8 character at the front; 0 when it is malformed.
std::size_t CharacterLength(ByteView bytes) {
    // The leading one bits give the length: 0xE2 is 11100010, so 3. The view must not be empty.
    const std::size_t length = std::countl_one(bytes[0]);
    if (length == 0) return 1;
    // A single leading one marks a continuation byte, which cannot begin a character.
    if (length == 1 || length > 4 || length > bytes.size()) return 0;

    // The mask keeps the payload of the first byte, and each further byte adds six bits. For E2 82
    // AC the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = bytes[0] & (0x7FU >> length);
    for (const std::uint8_t byte : bytes.subspan(1, length - 1)) {
        if (std::countl_one(byte) != 1) return 0;
        code = code << 6U | (byte & 0x3FU);
    }
    // Rejects a character written in more bytes than it needs: C0 80 has length 2 but code 0,
    // below 0x80. Lengths 0 and 1 do not get this far.
    constexpr std::array<char32_t, 5> kLeastOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLeastOfLength[length] || code > 0x10FFFF || isSurrogate ? 0 : length;
}

template <class Value>
Value Passing(Value value, Cursor& cursor, int size) {
    // Moves from one value to the next, past the tag between them: an int read at 1 leaves the
    // cursor at 6. The value was read before this call, so a read that throws leaves the cursor
    // alone.
    cursor.index += size + kTagSize;
    return value;
}

}  // namespace

void CopyToBytes(ByteView fromBytes, ByteSpan toBytes, int startIndex) {
    std::ranges::copy(fromBytes, Slice(toBytes, startIndex, std::ssize(fromBytes)).begin());
}

void FromInt(int value, ByteSpan bytes, int startIndex) {
    // Unsigned, so that negative values shift cleanly. 258 is written as 02 01 00 00, and -1 as
    // four FF bytes.
    auto bits = static_cast<std::uint32_t>(value);
    for (std::uint8_t& byte : Slice(bytes, startIndex, kIntSize)) {
        byte = bits & 0xFFU;
        bits >>= 8U;
    }
}

void FromFloat(float value, ByteSpan bytes, int startIndex) {
    FromInt(std::bit_cast<int>(value), bytes, startIndex);
}

void FromBool(bool value, ByteSpan bytes, int startIndex) {
    Slice(bytes, startIndex, kBoolSize)[0] = value ? 1 : 0;
}

void FromString(std::string_view value, ByteSpan bytes, int startIndex) {
    CopyToBytes(BytesOf(value), bytes, startIndex);
}

void CopyToBytes(ByteView fromBytes, ByteSpan toBytes, Cursor& cursor) {
    CopyToBytes(fromBytes, toBytes, cursor.index);
    cursor.index += static_cast<int>(fromBytes.size());
}

void FromInt(int value, ByteSpan bytes, Cursor& cursor) {
    FromInt(value, bytes, cursor.index);
    cursor.index += kIntSize;
}

void FromFloat(float value, ByteSpan bytes, Cursor& cursor) {
    FromInt(std::bit_cast<int>(value), bytes, cursor);
}

void FromBool(bool value, ByteSpan bytes, Cursor& cursor) {
    FromBool(value, bytes, cursor.index);
    cursor.index += kBoolSize;
}

void FromString(std::string_view value, ByteSpan bytes, Cursor& cursor) {
    CopyToBytes(BytesOf(value), bytes, cursor);
}

int ToInt(ByteView bytes, int startIndex) {
    const ByteView field = Slice(bytes, startIndex, kIntSize);
    std::uint32_t bits = 0;
    // Goes from the last byte to the first, which undoes the order that FromInt writes.
    for (int i = kIntSize - 1; i >= 0; --i) bits = bits << 8U | field[i];
    return static_cast<int>(bits);
}

float ToFloat(ByteView bytes, int startIndex) {
    return std::bit_cast<float>(ToInt(bytes, startIndex));
}

bool ToBool(ByteView bytes, int startIndex) {
    return Slice(bytes, startIndex, kBoolSize)[0] != 0;
}

std::string ToString(ByteView bytes, int startIndex, int length) {
    std::string text;
    for (ByteView rest = Slice(bytes, startIndex, length); !rest.empty();) {
        const std::size_t size = CharacterLength(rest);
        // A malformed byte adds the replacement character and none of itself, and the scan moves
        // on by one byte. A cut-off E2 82 therefore gives two replacements, and the text can be
        // longer than the bytes it came from.
        if (size == 0) text += kReplacementCharacter;
        text.append(reinterpret_cast<const char*>(rest.data()), size);
        rest = rest.subspan(std::max<std::size_t>(size, 1));
    }
    return text;
}

int ToInt(ByteView bytes, Cursor& cursor) {
    return Passing(ToInt(bytes, cursor.index), cursor, kIntSize);
}

float ToFloat(ByteView bytes, Cursor& cursor) {
    return std::bit_cast<float>(ToInt(bytes, cursor));
}

bool ToBool(ByteView bytes, Cursor& cursor) {
    return Passing(ToBool(bytes, cursor.index), cursor, kBoolSize);
}

std::string ToString(ByteView bytes, Cursor& cursor, int length) {
    // The cursor moves by the length in the buffer, not by the size of the returned text, which
    // replacements can change.
    return Passing(ToString(bytes, cursor.index, length), cursor, length);
}

}  // namespace ByteConverter
