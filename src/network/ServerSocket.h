// One TCP connection, from its attempt to its end; a new attempt takes a new object. Its owner's thread calls
// everything here. Failures are thrown as std::system_error.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "network/Traffic.h"
#include "wire/FrameSplitter.h"

class ServerSocket {
public:
    enum class State {
        Connecting,
        Connected,
        // The server has closed its side, said goodbye or sent something that is no frame.
        Lost,
    };

    // Begins the attempt.
    ServerSocket(const std::string& address, int port);
    // Closes, and waits for the receive thread.
    ~ServerSocket();

    State CurrentState() const;
    Traffic TrafficSoFar() const;
    // Lets the attempt go on for at most this long. Throws when it has failed, or has taken too long in all.
    void WaitForConnection(std::chrono::milliseconds patience);
    // The callback runs on the receive thread, for every whole frame but the disconnect message.
    void StartReceiving(std::function<void(Bytes)> onFrame);
    void Send(ByteView frame);

    // What the receive thread does with each piece that it reads: cuts the stream into frames and hands each to the
    // callback. False once the server has said goodbye. Throws FrameError when the stream is no frames.
    static bool TakeReceived(FrameSplitter& splitter, ByteView bytes, const std::function<void(Bytes)>& onFrame);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
