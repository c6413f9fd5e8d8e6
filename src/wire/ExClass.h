// Helpers for byte arrays.
#pragma once

#include <span>
#include <string_view>

#include "wire/Protocol.h"

namespace ExClass {

// -1 when the text does not occur.
int IndexOf(ByteView array, std::string_view value);
Bytes SubArray(ByteView array, int idx);
void Clear(ByteSpan array);
// Without the zero bytes at the end.
int RealLength(ByteView array);
// Joins the two without their trailing zeros, so it is not for pieces of frames. If one is all zeros, gives the other.
Bytes AddTo(ByteView first, ByteView add);
bool Contain(std::span<const int> values, int value);
void Print(ByteView array);

}  // namespace ExClass
