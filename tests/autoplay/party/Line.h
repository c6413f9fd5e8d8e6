// The server's end of one guest's way to it: a loopback port of its own, and the TCP connection made to that port.
// Bytes move only when it is told to move them, and can be late, or lost with the connection.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "autoplay/party/Channel.h"
#include "server/host/GameServer.h"

class Line {
public:
    // Refuses connections until it is given a server. `now` is the party's clock, and the lag is in its frames.
    Line(const std::int64_t& now, int lag);

    // Hears each frame as the server takes or sends it.
    std::function<void(std::string_view direction, ByteView frame)> onFrame;

    // Null when the server has died.
    void Serve(server::GameServer* server);
    // Drops the connection with all that is on its way, and refuses new ones for a while. A server that does not notice
    // goes on sending into the void.
    void Cut(std::int64_t frames, bool serverNotices);
    // As if the server had sent it.
    void Inject(ByteView bytes) { toGuest_.push_back({now_ + lag_, {bytes.begin(), bytes.end()}}); }

    // Reads all that the guest says it has sent, and hands the server what is due.
    void Collect(const Traffic& traffic);
    // Writes what is due, and tells the guest how much to expect.
    void Deliver(Turn& turn);

private:
    struct Parcel {
        std::int64_t due;
        Bytes bytes;
    };

    void ListenIfUp();
    void Accept(int guestPort);
    // False at the connection's end.
    bool Read();
    void Forward(std::int64_t dueBy);
    void Close(bool serverNotices);

    const std::int64_t& now_;
    int lag_;
    server::GameServer* server_ = nullptr;
    std::int64_t downUntil_ = 0;

    asio::io_context context_;
    // Never listens; it keeps the port ours while the listener is closed.
    asio::ip::tcp::acceptor reservation_{context_};
    asio::ip::tcp::acceptor listener_{context_};
    asio::ip::tcp::socket socket_{context_};
    int port_ = 0;

    // Of the latest connection, also once it is closed.
    int guestPort_ = 0;
    server::ConnectionId connection_ = 0;
    std::size_t bytesRead_ = 0;
    std::size_t bytesWritten_ = 0;
    FrameSplitter splitter_;
    std::deque<Parcel> toServer_;
    std::deque<Parcel> toGuest_;
};
