#pragma once

namespace server {

// What has happened since the server started.
struct Statistics {
    // Played to a win.
    int matches = 0;
    int rounds = 0;
    // Outcomes that were held against the host's.
    int comparisons = 0;
    // Rounds whose outcome the clients disagreed on.
    int desyncs = 0;
    // Clients sent back to the lobby for holding up a match.
    int stalls = 0;
    // Placements and orders that no client filed in time.
    int omissions = 0;
    int malformedFrames = 0;

    Statistics& operator+=(const Statistics& other) {
        matches += other.matches;
        rounds += other.rounds;
        comparisons += other.comparisons;
        desyncs += other.desyncs;
        stalls += other.stalls;
        omissions += other.omissions;
        malformedFrames += other.malformedFrames;
        return *this;
    }
};

}  // namespace server
