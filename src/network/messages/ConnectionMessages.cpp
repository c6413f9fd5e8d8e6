// The messages that concern the connection itself.
#include "network/ClientSocketModule.h"
#include "network/Packet.h"

namespace {

// The receive thread ends the connection at this message by itself, so it is seldom dispatched.
class DisConnectedPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override { ClientSocketModule::Close(); }
};
REGISTER_PACKET(DisConnectedPacket);

class ApplicationQuitPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override { Application::Quit(); }
};
REGISTER_PACKET(ApplicationQuitPacket);

class InternetConnectionCheckPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override {}
};
REGISTER_PACKET(InternetConnectionCheckPacket);

// The account has signed in elsewhere.
class OverLapConnection : public Packet {
    void UnPack(FrameReader& /*frame*/) override { Log::Info("OverLapConnection Unpack"); }
};
REGISTER_PACKET(OverLapConnection);

}  // namespace
