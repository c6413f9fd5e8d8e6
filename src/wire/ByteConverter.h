// The byte codec. Every byte of a frame is read or written here, and whatever would leave the buffer throws FrameError.
//
// Each operation takes a plain index, which stays as it is, or a Cursor, which moves on: past the value when writing,
// and past the value and the tag after it when reading.
#pragma once

#include <string>
#include <string_view>

#include "wire/Protocol.h"

namespace ByteConverter {

struct Cursor {
    int index = 0;
};

void CopyToBytes(ByteView fromBytes, ByteSpan toBytes, int startIndex);
void FromInt(int value, ByteSpan bytes, int startIndex);
void FromFloat(float value, ByteSpan bytes, int startIndex);
void FromBool(bool value, ByteSpan bytes, int startIndex);
void FromString(std::string_view value, ByteSpan bytes, int startIndex);

void CopyToBytes(ByteView fromBytes, ByteSpan toBytes, Cursor& cursor);
void FromInt(int value, ByteSpan bytes, Cursor& cursor);
void FromFloat(float value, ByteSpan bytes, Cursor& cursor);
void FromBool(bool value, ByteSpan bytes, Cursor& cursor);
void FromString(std::string_view value, ByteSpan bytes, Cursor& cursor);

int ToInt(ByteView bytes, int startIndex);
float ToFloat(ByteView bytes, int startIndex);
bool ToBool(ByteView bytes, int startIndex);
// Bytes that are not UTF-8 become the replacement character.
std::string ToString(ByteView bytes, int startIndex, int length);

int ToInt(ByteView bytes, Cursor& cursor);
float ToFloat(ByteView bytes, Cursor& cursor);
bool ToBool(ByteView bytes, Cursor& cursor);
std::string ToString(ByteView bytes, Cursor& cursor, int length);

}  // namespace ByteConverter
