// The one connection to the game server. It connects when it wakes, receives on a thread of its own, hands one message
// per fixed step to its handler, and tries every half second to mend a lost connection. Main thread only.
#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "foundation/util/SingleInstance.h"
#include "network/Traffic.h"
#include "wire/EPacketType.h"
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
    Traffic TrafficSoFar() const;
    // Runs the handler of one whole frame.
    void Classify(ByteView frame);
    // Files what follows the first frame in the buffer.
    static void ProcessChainedPacket(ByteView buffer);
    // Zeroes the scratch buffer from `start` to its end.
    void ClearContentBuffer(int start);

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void CreatePacketClasses();
    bool InitializeIpEndPoint();
    // False while the attempt goes on, and when it has failed.
    bool Connect(std::chrono::milliseconds patience);
    void Receive();
    void CheckOrReconnect();
    void OnReconnected();
    // Tells the server who is back: in a match, or signing in again.
    void ComeBack() const;
    void Transmit(ByteView frame);
    void CloseSocket();

    std::unique_ptr<ServerSocket> clientSocket_;
    int socketConnectionCheckCount_ = 0;
    // The server has yet to be told whose connection this is.
    bool owesReconnectionMessage_ = false;
    std::array<std::unique_ptr<Packet>, kPacketTypeCount> packetToClass_;
    Bytes contentBuffer_ = Bytes(SocketInfo::MaxSizeOfPacket);
};
