// The game started on a machine that is offline: in a process of its own, with a network namespace of its own that
// holds nothing but a loopback interface that is down. Nothing that the game does there can reach anywhere.
#pragma once

#include <functional>
#include <string>

#include "autoplay/Client.h"

struct OfflineOutcome {
    enum class Kind { Done, Skipped, Failed };
    Kind kind = Kind::Done;
    // Why it was skipped or what went wrong.
    std::string reason;
};

// Forks, and in the child plays `play` with a client that has an empty data folder and no network. Where the system
// allows no network namespace, nothing is played and the outcome says so. The caller must have no Engine and no other
// thread.
OfflineOutcome PlayOffline(const ClientOptions& options, const std::function<void(Client&)>& play);
