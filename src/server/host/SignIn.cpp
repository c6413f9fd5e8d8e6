/*
 * Ties a connection to an account at sign-in, sign-up or reconnection, and unties it again. Enter
 * and SignUp first sign the session out, then find or create the account and meet in Welcome,
 * which gives up any old seat and answers. Reconnect shares Attach with them but tries to take the
 * seat back. Attach unties an older session before it hands the account over, which keeps an
 * account to one session.
 */
#include "server/host/SignIn.h"

#include "server/account/AccountFrames.h"
#include "server/account/AccountStore.h"
#include "server/core/Log.h"

namespace server {

using enum EPacketType;

SignIn::SignIn(Context& context, Matches& matches, Matchmaker& matchmaker, Friends& friends)
    : context_(context), matches_(matches), matchmaker_(matchmaker), friends_(friends) {
    Router& router = context.router;
    router.On(SignInPacket, Access::Anyone, this, &SignIn::Enter);
    router.On(SignUpPacket, Access::Anyone, this, &SignIn::SignUp);
    router.On(ReConnectionPacket, Access::Anyone, this, &SignIn::Reconnect);
    router.On(GameUserInfoInitPacket, Access::OutsideMatch, this, &SignIn::SendData);
    router.On(DeleteUserPacket, Access::OutsideMatch, this, &SignIn::DeleteAccount);
}

void SignIn::LoseConnection(Session& session) {
    // Makes a second call do nothing, as when the connection closes after a farewell.
    if (session.account == kNoAccount) return;
    matchmaker_.Withdraw(session);
    matches_.LoseConnection(session.account);
    // Comes last, because it clears the account that the match has to be told of.
    session.SignOut();
}

void SignIn::SignOut(Session& session) {
    // The seat is given up while the account is still known; LoseConnection clears it.
    matches_.Leave(session.account);
    LoseConnection(session);
}

void SignIn::Enter(Session& session, FrameReader& frame) {
    const std::string token = frame.Text();
    const DateTime clientTime = frame.Date();
    SignOut(session);
    const AccountId account = context_.accounts.FindByToken(token);
    // The session was signed out above, so after a failure it has no account, even if it had one
    // before.
    if (account == kNoAccount) return session.Send(SignInFailPacket);
    Welcome(session, account, clientTime, SignInSuccessPacket);
}

void SignIn::SignUp(Session& session, FrameReader& frame) {
    const std::string token = frame.Text();
    const std::string nickname = frame.Text();
    const DateTime clientTime = frame.Date();
    // A client that has not signed in yet reconnects with an empty token.
    if (token.empty()) throw FrameError("a sign-up has no token");
    // The empty token is refused before this point, so the connection that it ends still keeps the
    // player's seat.
    SignOut(session);
    // A token that has an account already signs in to it, and the nickname in the frame is then
    // ignored. A repeated sign-up so creates no second account.
    AccountId account = context_.accounts.FindByToken(token);
    if (account == kNoAccount) {
        // The one refusal that the client knows; it asks for another nickname.
        if (!IsValidNickname(nickname) || context_.accounts.FindByNickname(nickname) != kNoAccount) {
            return session.Send(SignUpFailNicknameSamePacket);
        }
        account = context_.accounts.Create(token, nickname);
    }
    Welcome(session, account, clientTime, SignUpSuccessPacket);
}

void SignIn::Reconnect(Session& session, FrameReader& frame) {
    const AccountId account = context_.accounts.FindByToken(frame.Text());
    // An unknown token gets no answer, and the session stays as it was.
    if (account == kNoAccount) return;
    LoseConnection(session);
    Attach(session, account);
    session.hasStartUpData = true;
    // Set ahead of the call below, so that Notify holds back any news that comes up during it.
    session.place = Place::Match;
    if (matches_.Reconnect(account)) return;
    // There is no seat to return to. News stays held until NoteOutsideMatch finds the client in
    // the lobby.
    session.place = Place::AfterMatch;
    session.Send(MoveLobbyPacket);
}

void SignIn::SendData(Session& session) {
    if (session.hasStartUpData) return;
    SendStartUpData(context_, session, context_.accounts.Load(session.account));
    // Set last, so that the client can ask again if loading the account throws.
    session.hasStartUpData = true;
}

void SignIn::DeleteAccount(Session& session, FrameReader& frame) {
    // The frame must repeat the account's own nickname; otherwise it is ignored without an answer.
    if (frame.Text() != session.nickname) return;
    // Kept aside, since SignOut clears the session's account before the deletion needs it.
    const AccountId account = session.account;
    Log::Info("{} resets the account", session.nickname);
    // The farewell needs a session that is still signed in. The deletion comes last, once session
    // and seat have let go of the account.
    friends_.BidFarewell(session);
    SignOut(session);
    context_.accounts.Delete(account);
}

void SignIn::Attach(Session& session, AccountId account) {
    // The older connection is left open: closed, its client would reconnect and take the account back.
    if (Session* older = context_.sessions.OfAccount(account)) {
        // Read first, because LoseConnection resets the place to the lobby.
        const bool isInMatch = older->place == Place::Match;
        LoseConnection(*older);
        if (!isInMatch) older->Send(OverLapConnection);
    }
    // Loaded before the account is set, so a failure here leaves the session without an account.
    session.nickname = context_.accounts.Load(account).nickname;
    session.account = account;
}

void SignIn::Welcome(Session& session, AccountId id, const DateTime& clientTime, EPacketType answer) {
    constexpr int kRankPoints = 0;
    Attach(session, id);
    // A client at the title screen has nothing left of a match.
    matches_.Leave(id);
    session.place = Place::Lobby;
    // Stores how far the client's clock is ahead of the server's: 5000 seconds against 4700 gives
    // 300, and a clock that is behind gives a negative offset.
    const Account account = context_.accounts.Change(
        id, [&](Account& changed) { changed.clockOffset = clientTime.ToSeconds() - context_.clock.CalendarSeconds(); });
    Log::Info("{} signs in", account.nickname);
    session.Send(answer, account.nickname, account.balance.battery, account.balance.gold, account.balance.diamond,
                 kRankPoints, account.level, account.exp);
}

}  // namespace server
