/*
 * Has several guests play a SocialEvening in one party, all with the same lag, and prints what
 * PlayParty brings back as one line of JSON and an exit code.
 */
#include <CLI/CLI.hpp>

#include "autoplay/Command.h"
#include "autoplay/party/Party.h"
#include "autoplay/social/SocialEvening.h"

namespace {

class SocialCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--seed", options_.seed, "Decides the match, and how the players' turns fall");
        app.add_option("--lag", lag_, "Between each player and the server, in frames")->check(CLI::Range(0, 20));
        options_.client.AddFlags(app);
    }

    int Run() override {
        options_.machines.assign(SocialEvening::kPlayers, {.lag = lag_});
        PartyResult result = PlayParty(options_, [this](Guest& guest) { SocialEvening(guest, options_.seed).Play(); });
        // Asked only when no guest has failed, so the first cause is not overwritten. The server's
        // own counts have to fit too: 2 matches, or 1 match with a stall, fail the run even if the
        // guests noticed nothing.
        if (result.failure.empty() && (result.server.matches != 1 || result.server.stalls != 0)) {
            result.failure = "the server did not see one match played to its end by all";
        }
        if (!result.failure.empty()) fmt::print("FAILED: {}\n", result.failure);
        fmt::print(R"({{"scenes": {}, "matches": {}, "rounds": {}, "frames": {}, "failures": {}}})"
                   "\n",
                   result.counts["scenes"], result.server.matches, result.server.rounds, result.frames,
                   result.failure.empty() ? 0 : 1);
        return result.failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    PartyOptions options_;
    int lag_ = 2;
};

REGISTER_COMMAND(SocialCommand, "social", "Three players make friends, meet in a room and play a match together");

}  // namespace
