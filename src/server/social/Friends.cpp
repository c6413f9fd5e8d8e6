/*
 * Answers the client's friend packets. A handler reads a nickname, looks up its account, lets
 * FriendStore check or change the rows, and sends back a result or a fresh list; nothing is cached
 * here. A new request is not announced to the player asked, who finds it on the next request list,
 * while a removal is pushed to the other side at once if they are online.
 */
#include "server/social/Friends.h"

#include "server/account/AccountFrames.h"
#include "server/account/AccountStore.h"

namespace server {
namespace {

using enum EPacketType;

// Of friends and of requests: each list has to fit into one frame.
constexpr size_t kLongestList = 100;
constexpr size_t kLongestEcho = 48;
constexpr int kAccept = 1;
constexpr int kRefuse = 2;

}  // namespace

// substr copes with shorter text, down to none, so only the upper end needs a limit.
std::string ReadNickname(FrameReader& frame) {
    return frame.Text().substr(0, kLongestEcho);
}

Friends::Friends(Context& context, FriendStore& store) : context_(context), store_(store) {
    Router& router = context.router;
    router.On(RequestFriendAdd, Access::OutsideMatch, this, &Friends::Ask);
    router.On(ConfirmFriendAdd, Access::OutsideMatch, this, &Friends::Answer);
    router.On(DeleteFriend, Access::OutsideMatch, this, &Friends::Remove);
    router.On(FriendRequestList, Access::OutsideMatch, this, &Friends::SendRequestsAndLobbyData);
    router.On(LoginFriendList, Access::OutsideMatch, this, &Friends::SendOnlineFriends);
    router.On(FriendList, Access::OutsideMatch, this, &Friends::SendFriends);
}

// Has to run while the friendships are still stored: deleting the account deletes its rows, and
// then nobody would be found to tell.
void Friends::BidFarewell(const Session& session) {
    for (AccountId each : store_.FriendsOf(session.account)) TellRemoved(each, session.nickname);
}

void Friends::Ask(Session& session, FrameReader& frame) {
    const std::string nickname = ReadNickname(frame);
    session.Send(RequestFriendAdd, TryToAsk(session.account, context_.accounts.FindByNickname(nickname)), nickname);
}

ERequestFriendAddResult Friends::TryToAsk(AccountId asker, AccountId asked) {
    if (asked == kNoAccount || asked == asker) return ERequestFriendAddResult::NotExist;
    if (store_.AreFriends(asker, asked)) return ERequestFriendAddResult::AlreadyFriend;
    // The limit is on the asked player's list, the one that grows: with 100 requests waiting, the
    // next is turned down, even a repeat of one among them.
    if (store_.AskersOf(asked).size() >= kLongestList) return ERequestFriendAddResult::DBError;
    store_.Ask(asker, asked);
    return ERequestFriendAddResult::Success;
}

void Friends::Answer(Session& session, FrameReader& frame) {
    const std::string nickname = ReadNickname(frame);
    const int answer = frame.Int(kAccept, kRefuse);
    const AccountId asker = context_.accounts.FindByNickname(nickname);
    if (answer == kAccept) return session.Send(ConfirmFriendAdd, TryToAccept(asker, session.account), nickname);
    // Every result code would tell the player something untrue about a refusal.
    store_.Refuse(asker, session.account);
    // So the answer to a refusal is the list without that request.
    SendProfiles(session, FriendRequestList, store_.AskersOf(session.account));
}

EConfirmFriendAddResult Friends::TryToAccept(AccountId asker, AccountId asked) {
    // Each had asked the other, and the other accepted first.
    if (store_.AreFriends(asker, asked)) return EConfirmFriendAddResult::Success;
    if (!store_.HasAsked(asker, asked)) return EConfirmFriendAddResult::NotExist;
    // Befriend lengthens both lists, so both need room: 99 friends pass, 100 do not. The request
    // stays, and can be accepted once there is room.
    if (store_.FriendsOf(asker).size() >= kLongestList || store_.FriendsOf(asked).size() >= kLongestList) {
        return EConfirmFriendAddResult::DBError;
    }
    store_.Befriend(asker, asked);
    return EConfirmFriendAddResult::Success;
}

void Friends::Remove(Session& session, FrameReader& frame) {
    const std::string nickname = ReadNickname(frame);
    const AccountId other = context_.accounts.FindByNickname(nickname);
    // Part would also delete an unanswered request between the two, so it runs only for friends,
    // and no stranger is sent a removal.
    if (store_.AreFriends(session.account, other)) {
        store_.Part(session.account, other);
        TellRemoved(other, session.nickname);
    }
    // Also when they were no friends any more: only this takes the row off the client's list.
    session.Send(DeleteFriend, EDeleteFriendResult::Success, nickname);
}

// The lobby asks for the requests whenever it is entered, which is the server's only sign of that.
void Friends::SendRequestsAndLobbyData(Session& session) {
    SendProfiles(session, FriendRequestList, store_.AskersOf(session.account));
    SendLobbyData(context_, session, context_.accounts.Load(session.account));
}

void Friends::SendOnlineFriends(Session& session) {
    std::vector<AccountId> online = store_.FriendsOf(session.account);
    std::erase_if(online, [this](AccountId each) { return !context_.sessions.OfAccount(each); });
    SendProfiles(session, LoginFriendList, online);
}

void Friends::SendFriends(Session& session) {
    SendProfiles(session, FriendList, store_.FriendsOf(session.account));
}

void Friends::SendProfiles(const Session& session, EPacketType type, const std::vector<AccountId>& accounts) {
    constexpr const char* kStateMessage = "";
    FrameWriter frame(type);
    // The count comes first and has to equal the number of entries that follow.
    frame.Add(static_cast<int>(accounts.size()));
    for (AccountId id : accounts) {
        const Account account = context_.accounts.Load(id);
        const int played = account.counters[Counter::GamePlay];
        const int won = account.counters[Counter::VictoryCount];
        // Entries of the request list alone start with the receiver's own nickname.
        if (type == FriendRequestList) frame.Add(session.nickname);
        // Losses are worked out here: 10 played and 4 won are sent as 6 lost.
        frame.Add(account.nickname, account.level, played, played - won, won, account.counters[Counter::KillCount],
                  account.counters[Counter::Dead], kStateMessage);
    }
    session.Send(frame.Finish());
}

void Friends::TellRemoved(AccountId formerFriend, const std::string& nickname) {
    // A friend who is offline needs no message: the next list they load lacks the row.
    if (Session* session = context_.sessions.OfAccount(formerFriend)) {
        session->Notify(MakeFrame(DeleteFriend, EDeleteFriendResult::Success, nickname));
    }
}

}  // namespace server
