#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "wire/FrameSplitter.h"
#include "wire/FrameWriter.h"

namespace server {

using AccountId = std::int64_t;
using ConnectionId = std::int64_t;
// Takes a frame for the client. It must not call back into the server.
using Sender = std::function<void(ByteView)>;

constexpr AccountId kNoAccount = 0;

// Where a signed-in client is, as far as its messages tell.
enum class Place {
    Lobby,
    Queue,
    Room,
    Match,
    // It has no seat any more, but may still take a frame's first field for an order number.
    AfterMatch,
};

// One connection, and the account that it has signed in with.
class Session {
public:
    explicit Session(Sender sender) : sender_(std::move(sender)) {}

    AccountId account = kNoAccount;
    std::string nickname;
    Place place = Place::Lobby;
    // The client cannot take the start-up lists twice after one sign-in.
    bool hasStartUpData = false;
    // The server takes a match's battery itself, and the client then reports the same one as spent.
    bool owesBatteryReport = false;
    FrameSplitter splitter;

    void Send(ByteView frame) const { sender_(frame); }
    template <class... Fields>
    void Send(EPacketType type, const Fields&... fields) const {
        Send(MakeFrame(type, fields...));
    }
    // For news that the client did not ask for: from a match's start it is kept until the client is back in the lobby.
    void Notify(Bytes frame);
    // The client has sent something that it only sends outside a match.
    void NoteOutsideMatch();
    void SignOut();

private:
    Sender sender_;
    std::vector<Bytes> news_;
};

class Sessions {
public:
    ConnectionId Open(Sender sender);
    void Close(ConnectionId connection) { sessions_.erase(connection); }
    // Both give null when there is none. An account has at most one session.
    Session* Find(ConnectionId connection);
    Session* OfAccount(AccountId account);

private:
    std::map<ConnectionId, Session> sessions_;
    ConnectionId lastConnection_ = 0;
};

}  // namespace server
