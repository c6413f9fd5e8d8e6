#pragma once

#include "server/social/Friends.h"
#include "server/social/Matchmaker.h"

namespace server {

// Ties connections to accounts and unties them. An account has one session at a time: a newer one takes it over.
class SignIn {
public:
    SignIn(Context& context, Matches& matches, Matchmaker& matchmaker, Friends& friends);

    // Keeps the player's seat for a reconnection.
    void LoseConnection(Session& session);
    // Gives the seat up.
    void SignOut(Session& session);

private:
    void Enter(Session& session, FrameReader& frame);
    void SignUp(Session& session, FrameReader& frame);
    void Reconnect(Session& session, FrameReader& frame);
    void SendData(Session& session);
    void DeleteAccount(Session& session, FrameReader& frame);

    void Attach(Session& session, AccountId account);
    void Welcome(Session& session, AccountId id, const DateTime& clientTime, EPacketType answer);

    Context& context_;
    Matches& matches_;
    Matchmaker& matchmaker_;
    Friends& friends_;
};

}  // namespace server
