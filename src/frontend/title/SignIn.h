// The ways from a sign-in service to the game server's sign-in message. Each either sends that message or calls
// `onFailed`, unless its owner is gone by then.
#pragma once

#include <functional>

#include "foundation/Common.h"
#include "wire/GameTypes.h"

namespace SignIn {

using OnFailed = std::function<void()>;

// Of the last sign-in; the number need not be a member.
LoginType StoredType();
void PrepareServices();

void WithGamesServices(Ref<Component> owner, OnFailed onFailed);
void WithPlatformAccount(Ref<Component> owner, OnFailed onFailed);
// With the user ID of an earlier run, if it still holds.
void WithStoredPlatformAccount(Ref<Component> owner, OnFailed onFailed);
// Of the service only: the game server is not told.
void SignOut();

}  // namespace SignIn
