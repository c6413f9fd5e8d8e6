// The other end of the game's connection, on a loopback port of its own. It does nothing by itself: the test reads what
// the game sent and writes the answers. Every wait has a deadline.
#pragma once

#include <optional>
#include <vector>

#include "wire/EPacketType.h"
#include "wire/FrameSplitter.h"

class FakeServer {
public:
    FakeServer() { Listen(); }
    ~FakeServer() { StopListening(); }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    int Port() const { return port_; }
    // Again on the same port.
    void Listen();
    // Also hangs up.
    void StopListening();
    void HangUp();

    // Any bytes, whole frames or not.
    void Send(ByteView bytes);
    // The next frame from the game; nothing when none comes in time, or the game has closed the connection.
    std::optional<Bytes> Receive(int patienceMilliseconds = 5000);
    // Skips the frames of other types.
    std::optional<Bytes> Receive(EPacketType type);
    // All that has come and has not been received, but for the connection checks.
    std::vector<Bytes> Drain();
    std::vector<EPacketType> DrainTypes();

private:
    bool Accept(int patienceMilliseconds);

    int port_ = 0;
    int listener_ = -1;
    int peer_ = -1;
    FrameSplitter splitter_;
};
