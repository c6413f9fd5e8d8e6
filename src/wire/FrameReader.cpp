/*
 * Walks a cursor over the fields of one frame. The constructor sets the trailer aside, and the
 * typed reads go through ByteConverter, which moves the cursor on. Count, Text and Date build on
 * Int.
 */
#include "wire/FrameReader.h"

#include <fmt/core.h>

#include <algorithm>

FrameReader::FrameReader(ByteView frame) {
    if (frame.size() < PacketInfo::MinSizeOfPacket) throw FrameError("the frame is too short");
    // The shortest frame, 15 bytes, leaves the 9 bytes of the head, so the reader is at its end at
    // once.
    body_ = frame.first(frame.size() - PacketInfo::TrailerSize);
}

EPacketType FrameReader::Type() const {
    return static_cast<EPacketType>(ByteConverter::ToInt(body_, PacketInfo::PacketTypePosition));
}

int FrameReader::OrderNumber() {
    cursor_.index = PacketInfo::PacketOrderPosition;
    return Int();
}

bool FrameReader::IsAtEnd() const {
    // After the last field the cursor also steps over a tag that was cut off with the trailer: one
    // int leaves it at 14 in a body of 13.
    return cursor_.index >= std::ssize(body_);
}

int FrameReader::Int() {
    return ByteConverter::ToInt(body_, cursor_);
}

int FrameReader::Int(int min, int max) {
    const int value = Int();
    if (value < min || value > max) throw FrameError(fmt::format("{} is not from {} to {}", value, min, max));
    return value;
}

bool FrameReader::Bool() {
    return ByteConverter::ToBool(body_, cursor_);
}

std::string FrameReader::Text() {
    const int length = Int();
    return ByteConverter::ToString(body_, cursor_, length);
}

int FrameReader::Count() {
    // The least that an element takes is a bool and its tag.
    constexpr int kSmallestElement = 2;
    // The bound is worked out before the count is read: a body of 33 bytes with the cursor at 9
    // allows 12.
    return Int(0, std::max(0, static_cast<int>(body_.size()) - cursor_.index) / kSmallestElement);
}

DateTime FrameReader::Date() {
    const DateTime date{Int(), Int(), Int(), Int(), Int(), Int()};
    if (!date.IsValid()) throw FrameError(fmt::format("{} is no date", date.ToString()));
    return date;
}
