/*
 * Searches, slices, joins and prints byte arrays. AddTo and Print measure with RealLength, so
 * zeros at the end are padding to them, while IndexOf and SubArray take the bytes as they are.
 */
#include "wire/ExClass.h"

#include <fmt/core.h>

#include <algorithm>

namespace ExClass {

int IndexOf(ByteView array, std::string_view value) {
    const std::size_t index = std::string_view(reinterpret_cast<const char*>(array.data()), array.size()).find(value);
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

Bytes SubArray(ByteView array, int idx) {
    // The clamp makes a negative idx copy everything and one past the end give an empty array.
    return {array.begin() + std::clamp<std::ptrdiff_t>(idx, 0, std::ssize(array)), array.end()};
}

void Clear(ByteSpan array) {
    std::ranges::fill(array, 0);
}

int RealLength(ByteView array) {
    // Only trailing zeros are dropped: 5, 0, 7, 0, 0 has length 3.
    std::size_t length = array.size();
    while (length > 0 && array[length - 1] == 0) --length;
    return static_cast<int>(length);
}

Bytes AddTo(ByteView first, ByteView add) {
    // The other array is copied whole here, trailing zeros included.
    if (RealLength(first) == 0) return SubArray(add, 0);
    if (RealLength(add) == 0) return SubArray(first, 0);
    Bytes joined(first.begin(), first.begin() + RealLength(first));
    joined.insert(joined.end(), add.begin(), add.begin() + RealLength(add));
    return joined;
}

bool Contain(std::span<const int> values, int value) {
    return std::ranges::find(values, value) != values.end();
}

void Print(ByteView array) {
    for (const std::uint8_t byte : array.first(RealLength(array))) fmt::print("{:02X} ", byte);
    fmt::print("\n");
}

}  // namespace ExClass
