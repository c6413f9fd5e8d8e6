/*
 * Maps message types to functions that make their handlers, filled by static registrations.
 */
#include "network/Packet.h"

#include <map>

namespace {

// The local static is built on first use, so registrations work in whatever order the source files
// initialize.
std::map<EPacketType, Packet::Maker>& Makers() {
    static std::map<EPacketType, Packet::Maker> makers;
    return makers;
}

}  // namespace

bool Packet::Register(EPacketType type, Maker maker) {
    if (!Makers().emplace(type, maker).second) {
        throw std::logic_error(fmt::format("two classes handle message {}", static_cast<int>(type)));
    }
    return true;
}

std::unique_ptr<Packet> Packet::Make(EPacketType type) {
    const auto found = Makers().find(type);
    return found == Makers().end() ? nullptr : found->second();
}
