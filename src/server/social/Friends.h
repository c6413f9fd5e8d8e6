#pragma once

#include "server/core/Context.h"
#include "server/social/FriendStore.h"

namespace server {

// Reads a nickname that is going to be sent back: one that is far too long for any account is cut.
std::string ReadNickname(FrameReader& frame);

class Friends {
public:
    Friends(Context& context, FriendStore& store);

    // Takes an account that is about to be deleted off the lists of its friends who are online.
    void BidFarewell(const Session& session);

private:
    void Ask(Session& session, FrameReader& frame);
    void Answer(Session& session, FrameReader& frame);
    void Remove(Session& session, FrameReader& frame);
    void SendRequestsAndLobbyData(Session& session);
    void SendOnlineFriends(Session& session);
    void SendFriends(Session& session);

    ERequestFriendAddResult TryToAsk(AccountId asker, AccountId asked);
    EConfirmFriendAddResult TryToAccept(AccountId asker, AccountId asked);
    void SendProfiles(const Session& session, EPacketType type, const std::vector<AccountId>& accounts);
    void TellRemoved(AccountId formerFriend, const std::string& nickname);

    Context& context_;
    FriendStore& store_;
};

}  // namespace server
