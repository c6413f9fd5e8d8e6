/*
 * Keeps one record per open connection: its account, its nickname, where its client is and the
 * news that waits for it. News that comes up during a match is held here and goes out in order
 * once the client shows that it has left.
 */
#include "server/core/Session.h"

#include <utility>

namespace server {

void Session::Notify(Bytes frame) {
    if (place == Place::Match || place == Place::AfterMatch) {
        news_.push_back(std::move(frame));
    } else {
        Send(frame);
    }
}

void Session::NoteOutsideMatch() {
    if (place != Place::AfterMatch) return;
    place = Place::Lobby;
    owesBatteryReport = false;
    // The queue is emptied before the first send, so a held frame goes out once.
    for (const Bytes& frame : std::exchange(news_, {})) Send(frame);
}

void Session::SignOut() {
    account = kNoAccount;
    nickname.clear();
    place = Place::Lobby;
    hasStartUpData = false;
    owesBatteryReport = false;
    news_.clear();
}

ConnectionId Sessions::Open(Sender sender) {
    // IDs start at 1 and are not used again, so a late call for a closed connection finds nothing.
    sessions_.emplace(++lastConnection_, std::move(sender));
    return lastConnection_;
}

Session* Sessions::Find(ConnectionId connection) {
    const auto found = sessions_.find(connection);
    return found == sessions_.end() ? nullptr : &found->second;
}

Session* Sessions::OfAccount(AccountId account) {
    // Connections that have not signed in carry kNoAccount and would otherwise match it.
    if (account == kNoAccount) return nullptr;
    for (auto& [connection, session] : sessions_) {
        if (session.account == account) return &session;
    }
    return nullptr;
}

}  // namespace server
