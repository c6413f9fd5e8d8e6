#pragma once

#include <string>

#include "wire/ByteConverter.h"
#include "wire/DateTime.h"
#include "wire/EPacketType.h"

// Reads the fields of one whole frame in order. A field that is not there, or is out of range, throws FrameError. Read
// each field in a statement of its own or in a braced list: the order of a call's arguments is not defined.
class FrameReader {
public:
    // The bytes must outlive the reader. Throws FrameError when they are too few for a frame.
    explicit FrameReader(ByteView frame);

    EPacketType Type() const;
    // The first field of a match's ordered frame. After it, the reader stands at the message's own fields.
    int OrderNumber();
    bool IsAtEnd() const;

    int Int();
    // From min to max, both included.
    int Int(int min, int max);
    bool Bool();
    std::string Text();
    // The length of a list; never more than the rest of the frame could hold.
    int Count();
    // Six fields, from the year to the second.
    DateTime Date();

    template <class E>
    E Enum() {
        return static_cast<E>(Int());
    }
    template <class E>
    E Enum(E first, E last) {
        return static_cast<E>(Int(static_cast<int>(first), static_cast<int>(last)));
    }

private:
    // Without the trailer, so that it is never taken for a field.
    ByteView body_;
    ByteConverter::Cursor cursor_{PacketInfo::FromServerPacketSettingIndex};
};
