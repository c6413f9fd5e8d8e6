#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/Client.h"

// The machine that a guest plays on, and its way to the server.
struct Machine {
    // Game frames per frame of the server's time.
    float speed = 1;
    // Each way, in frames.
    int lag = 0;
    // 0: it draws nothing.
    int framesPerPicture = 0;
};

struct PartyOptions {
    // One for each guest.
    std::vector<Machine> machines{1};
    // Decides the server's draws, each game's own, and how the turns fall.
    std::uint64_t seed = 1;
    // Each guest gets its own seed, picture prefix and empty data folder. The log has every message in it too.
    ClientOptions client;
    // As for zarn-server --set.
    std::vector<std::string> serverSettings;
    // In seconds after the guests.
    float serverStart = 0;
    // Where every frame between the guests and the server is added, one a line: the party's frame, the guest, "gets"
    // or "sends", and the frame in hex. For the seeds of the fuzz targets.
    std::string recordFile;
};
