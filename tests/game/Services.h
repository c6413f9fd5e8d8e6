// The game's run-long services as the title scene leaves them, for whatever drives the client without that scene.
#pragma once

#include <string>

#include "foundation/data/ServerRecords.h"

namespace services {

// Makes them, with the connection leading to this port. It connects in the next frame.
void Start(int serverPort);
// Lets the data manager load the skins and pool sizes. They are there after the next frame.
void LoadStartupData();
// Gives the database all that a sign-in brings: this account, which owns each robot's first skin and the common
// emoticon, ten levels, and no prices or conditions. The tutorial counts as done. The player data follows in the next
// frame.
void SignIn(const UserData& user, const std::string& token);

}  // namespace services
