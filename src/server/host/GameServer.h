#pragma once

#include <string>

#include "server/account/AccountStore.h"
#include "server/account/Batteries.h"
#include "server/account/Shop.h"
#include "server/host/SignIn.h"

namespace server {

// The whole server but for its sockets: bytes go in, frames come out through each connection's sender, and time passes
// only as the clock says. Not for use from several threads.
class GameServer {
public:
    // The clock must outlive the server. Throws DatabaseError.
    GameServer(Settings settings, const std::string& databaseFile, const Clock& clock);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    ConnectionId Connect(Sender sender);
    // False when the connection is over, by the client's farewell or a malformed frame, and is to be closed.
    bool Receive(ConnectionId connection, ByteView bytes);
    // Does nothing for a connection that is over already.
    void Disconnect(ConnectionId connection);
    // Does whatever has come due. Call it several times per tick.
    void Update();

    const Statistics& Counts() const { return context_.statistics; }

private:
    // False for the client's farewell.
    bool Handle(Session& session, ByteView frame);

    Settings settings_;
    Database database_;
    AccountStore accounts_;
    FriendStore friendStore_{database_};
    Context context_;
    Shop shop_{context_};
    Batteries batteries_{context_};
    Friends friends_{context_, friendStore_};
    Matches matches_{context_};
    Rooms rooms_{context_, friendStore_, matches_};
    Matchmaker matchmaker_{context_, matches_, rooms_};
    SignIn signIn_{context_, matches_, matchmaker_, friends_};
};

}  // namespace server
