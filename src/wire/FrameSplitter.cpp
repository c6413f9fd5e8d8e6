/*
 * Gathers received bytes in one buffer and cuts a frame off its front at the first end marker.
 * What follows the marker stays for the next call of Next.
 */
#include "wire/FrameSplitter.h"

#include "wire/ExClass.h"

void FrameSplitter::Append(ByteView received) {
    leftover_.insert(leftover_.end(), received.begin(), received.end());
}

std::optional<Bytes> FrameSplitter::Next() {
    const int marker = ExClass::IndexOf(leftover_, PacketInfo::EndMarker);
    // An unfinished frame is at least one byte longer than what has come of it.
    const std::size_t size = marker < 0 ? leftover_.size() + 1 : marker + PacketInfo::EndMarker.size();
    // This also bounds the buffer's wait for a marker: 8000 bytes without one count as 8001 and
    // throw.
    if (size > SocketInfo::MaxSizeOfPacket) throw FrameError("a frame is beyond the size limit");
    if (marker < 0) return std::nullopt;
    if (size < PacketInfo::MinSizeOfPacket) throw FrameError("a frame is too short");

    const auto end = leftover_.begin() + static_cast<std::ptrdiff_t>(size);
    Bytes frame(leftover_.begin(), end);
    leftover_.erase(leftover_.begin(), end);
    return frame;
}
