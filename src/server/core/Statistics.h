#pragma once

namespace server {

// What has happened since the server started.
struct Statistics {
    // Played to a win.
    int matches = 0;
    int rounds = 0;
    // Rounds whose outcome the clients disagreed on.
    int desyncs = 0;
    // Clients sent back to the lobby for holding up a match.
    int stalls = 0;
    int malformedFrames = 0;
};

}  // namespace server
