#pragma once

#include <string_view>
#include <type_traits>

#include "wire/ByteConverter.h"
#include "wire/DateTime.h"
#include "wire/EPacketType.h"

// Builds one frame. A text that holds the end marker, and a frame beyond the size limit, throw FrameError.
class FrameWriter {
public:
    explicit FrameWriter(EPacketType type);
    // Writes into the caller's buffer.
    FrameWriter(EPacketType type, ByteSpan buffer);
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    EPacketType Type() const { return type_; }

    // Each field is an int, an enumeration, a bool, a text or a DateTime.
    template <class... Fields>
    FrameWriter& Add(const Fields&... fields) {
        (AddField(fields), ...);
        return *this;
    }

    // Closes the frame. The view is good as long as the buffer is.
    ByteView Finish();
    Bytes ToBytes();

private:
    void WriteHead();
    void WriteTag(std::uint8_t tag);
    void AddField(int value);
    void AddField(bool value);
    void AddField(std::string_view text);
    void AddField(const char* text) { AddField(std::string_view(text)); }
    void AddField(const DateTime& date);
    template <class E>
    requires std::is_enum_v<E>
    void AddField(E value) { AddField(static_cast<int>(value)); }

    EPacketType type_;
    Bytes ownBuffer_;
    ByteSpan buffer_;
    ByteConverter::Cursor cursor_;
    bool hasFields_ = false;
};

template <class... Fields>
Bytes MakeFrame(EPacketType type, const Fields&... fields) {
    return FrameWriter(type).Add(fields...).ToBytes();
}
