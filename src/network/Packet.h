// The base of the server's messages. A message is a class named like its EPacketType, in a source file of its family:
//
//     class GoldPacket : public Packet {
//         void UnPack(FrameReader& frame) override { Zarn_PlayerData::instance->goldCount = frame.Int(); }
//     };
//     REGISTER_PACKET(GoldPacket);
//
// Handlers run on the main thread, one per fixed step. A FrameError, from the reader or from Reject, drops the frame
// with a warning: that is the server's fault. Any other exception is reported as a failure of the game.
#pragma once

#include <memory>

#include "foundation/Common.h"
#include "wire/FrameReader.h"

class Packet {
public:
    using Maker = std::unique_ptr<Packet> (*)();

    virtual ~Packet() = default;

    // The reader stands at the first field, which in an ordered message is frame.OrderNumber().
    virtual void UnPack(FrameReader& frame) = 0;

    static bool Register(EPacketType type, Maker maker);
    // Null for a type that has no class.
    static std::unique_ptr<Packet> Make(EPacketType type);

protected:
    template <class... Args>
    [[noreturn]] static void Reject(fmt::format_string<Args...> reason, Args&&... args) {
        throw FrameError(fmt::format(reason, std::forward<Args>(args)...));
    }

    // Rejects a number that is no member of E.
    template <class E>
    static E ReadMember(FrameReader& frame) {
        const int number = frame.Int();
        const std::optional<E> member = EnumFromNumber<E>(number);
        if (!member) Reject("{} is not a known value", number);
        return *member;
    }
};

class IgnoredPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override {}
};

#define REGISTER_PACKET(Class)                              \
    [[maybe_unused]] static const bool kRegistered##Class = \
        Packet::Register(EPacketType::Class, []() -> std::unique_ptr<Packet> { return std::make_unique<Class>(); })
