// The real server, and guests who play the real client against it over loopback TCP, each in a process of its own.
//
//     PartyOptions options;
//     options.machines.resize(3);
//     const PartyResult result = PlayParty(options, [](Guest& guest) {
//         guest.Menus().ToLobby(guest.nickname);
//         guest.Meet();
//         ...
//     });
//
// All share one clock, which moves in turns of 1 to 60 frames. A turn begins when every byte of the last has arrived.
// So a party runs as fast as the machine allows, no load can make a guest late, and a seed gives the same run again.
#pragma once

#include <map>
#include <string>

#include "autoplay/party/Guest.h"
#include "server/core/Statistics.h"

struct PartyResult {
    // What went wrong, and where each guest was then. Empty if nothing did.
    std::string failure;
    server::Statistics server;
    // From Guest::Count.
    std::map<std::string, int> counts;
    std::int64_t frames = 0;
};

// Runs the script for each guest, until all have ended, one throws or the clients disagree on a round's outcome. The
// script works on a copy of the caller's memory. The caller must have no Engine and no other thread.
PartyResult PlayParty(const PartyOptions& options, const Guest::Script& script);
