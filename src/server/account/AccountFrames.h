// The messages that describe an account, and the lists that every account is given.
#pragma once

#include "server/account/Account.h"
#include "server/core/Context.h"

namespace server {

// All that the title screen waits for after a sign-in.
void SendStartUpData(const Context& context, const Session& session, const Account& account);
// All that a match or a new day may have changed.
void SendLobbyData(const Context& context, const Session& session, const Account& account);

void SendGoldAndDiamonds(const Session& session, const Account& account);
void SendBatteries(const Session& session, const Account& account);
void SendBalances(const Session& session, const Account& account);

struct AdAllowance {
    int waitSeconds = 0;
    int viewsLeft = 0;
};

AdAllowance AdAllowanceOf(const Context& context, const Account& account);

}  // namespace server
