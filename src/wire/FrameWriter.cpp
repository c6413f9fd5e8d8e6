/*
 * Builds a frame from front to back in a buffer that the writer owns or the caller lends. The
 * constructors write the head, each field goes in behind its tag, and Finish adds the trailer and
 * fills in the size.
 */
#include "wire/FrameWriter.h"

#include <utility>

// ownBuffer_ is declared before buffer_ and so is built first; the span needs it to exist.
FrameWriter::FrameWriter(EPacketType type) : type_(type), ownBuffer_(SocketInfo::MaxSizeOfPacket), buffer_(ownBuffer_) {
    WriteHead();
}

FrameWriter::FrameWriter(EPacketType type, ByteSpan buffer) : type_(type), buffer_(buffer) {
    WriteHead();
}

ByteView FrameWriter::Finish() {
    // The trailer goes in through a copy of the cursor, so fields added after Finish overwrite it
    // and a second Finish closes the longer frame.
    ByteConverter::Cursor end = cursor_;
    ByteConverter::CopyToBytes({&PacketInfo::StringNumber, 1}, buffer_, end);
    ByteConverter::FromString(PacketInfo::EndMarker, buffer_, end);
    ByteConverter::FromInt(end.index, buffer_, PacketInfo::PacketSizePosition);
    return buffer_.first(end.index);
}

Bytes FrameWriter::ToBytes() {
    const ByteView frame = Finish();
    return {frame.begin(), frame.end()};
}

void FrameWriter::WriteHead() {
    ByteConverter::CopyToBytes({&PacketInfo::PacketStartNumber, 1}, buffer_, cursor_);
    ByteConverter::FromInt(static_cast<int>(type_), buffer_, cursor_);
    // Holds the place of the size until Finish knows it.
    ByteConverter::FromInt(0, buffer_, cursor_);
}

void FrameWriter::WriteTag(std::uint8_t tag) {
    // The exchange gives the old value, so the first field only sets the flag and gets no tag.
    if (std::exchange(hasFields_, true)) ByteConverter::CopyToBytes({&tag, 1}, buffer_, cursor_);
}

void FrameWriter::AddField(int value) {
    WriteTag(PacketInfo::IntNumber);
    ByteConverter::FromInt(value, buffer_, cursor_);
}

void FrameWriter::AddField(bool value) {
    WriteTag(PacketInfo::BoolNumber);
    ByteConverter::FromBool(value, buffer_, cursor_);
}

void FrameWriter::AddField(std::string_view text) {
    // Texts are not escaped: the receiver would end the frame here and read the rest as another.
    if (text.find(PacketInfo::EndMarker) != std::string_view::npos) throw FrameError("a text holds the end marker");
    AddField(static_cast<int>(text.size()));
    WriteTag(PacketInfo::StringNumber);
    ByteConverter::FromString(text, buffer_, cursor_);
}

void FrameWriter::AddField(const DateTime& date) {
    Add(date.year, date.month, date.day, date.hour, date.minute, date.second);
}
