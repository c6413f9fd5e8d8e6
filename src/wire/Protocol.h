// The shape of a frame, the same in both directions. Integers are little-endian.
//
//     77 | type (4) | size of the whole frame (4) | field | tag | field | ... | tag 14 | "<EOF>"
//
// Each field but the first follows a tag that names its kind. A text is two fields: its byte count and its UTF-8 bytes.
// A receiver finds the end of a frame by the end marker alone, and never looks at the tags.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

// A frame that cannot be read, or cannot be written.
class FrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace SocketInfo {
constexpr int Port = 10002;
constexpr int MaxSizeOfPacket = 8000;
constexpr int MaxIOBufferCount = 15;
constexpr int AddIOBufferCount = 3;
constexpr int BackLog = 100;
constexpr std::string_view Dns = "localhost";
}  // namespace SocketInfo

namespace PacketInfo {
constexpr int PacketTypePosition = 1;
constexpr int PacketSizePosition = 5;
constexpr int PacketOrderPosition = 9;
constexpr int FromServerPacketSettingIndex = 9;
constexpr int FromServerPacketDataStartIndex = 14;

constexpr std::uint8_t PacketStartNumber = 77;
constexpr std::uint8_t ByteNumber = 11;
constexpr std::uint8_t IntNumber = 12;
constexpr std::uint8_t FloateNumber = 13;
constexpr std::uint8_t StringNumber = 14;
constexpr std::uint8_t BoolNumber = 15;

constexpr std::string_view EndMarker = "<EOF>";
// The last tag and the end marker.
constexpr int TrailerSize = 6;
// A frame with no fields.
constexpr int MinSizeOfPacket = 15;
}  // namespace PacketInfo
