// The one connection to the game server. It connects when it wakes, receives on a thread of its own, hands one message
// per fixed step to its handler, and tries every half second to mend a lost connection. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "foundation/util/SingleInstance.h"
#include "wire/Protocol.h"

class FrameWriter;
class Packet;
class ServerSocket;

class ClientSocketModule : public SceneSingleton<ClientSocketModule> {
public:
    // The frames between two connection checks, or two attempts to connect.
    static constexpr int socketConnectionCheck = 30;

    ClientSocketModule();
    ~ClientSocketModule() override;

    // In the tutorial match and in training, only the connection check goes out. A failure closes the connection.
    static void Send(FrameWriter& frame);
    static void Close();

    bool IsConnected() const;
    // Runs the handler of one whole frame.
    void Classify(ByteView frame);
    // Files the frames that follow the first one in the buffer.
    static void ProcessChainedPacket(ByteView buffer);

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void CreatePacketClasses();
    bool InitializeIpEndPoint();
    bool Connect();
    void Receive();
    void Reconnect();
    void CloseSocket();

    std::unique_ptr<ServerSocket> clientSocket_;
    int socketConnectionCheckCount_ = 0;
    std::vector<std::unique_ptr<Packet>> packetToClass_;
};
