/*
 * Plays the tutorial once for each pair of robot and card round, in a party of its own, and goes
 * on after a failure so that the rest are still tried. With the defaults that makes 4 * 4 = 16
 * tutorials.
 */
#include <CLI/CLI.hpp>

#include "autoplay/Command.h"
#include "autoplay/TutorialPlayer.h"
#include "autoplay/party/Party.h"
#include "foundation/Common.h"
#include "match/tutorial/TutorialScript.h"

namespace {

class TutorialCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        // The defaults are also the names that are accepted; a robot given here replaces the whole
        // list.
        app.add_option("--robot", robots_, "Play with these only")->check(CLI::IsMember(robots_));
        app.add_option("--card-round", cardRounds_, "Play the card in these rounds only; the script's is 2")
            ->check(CLI::Range(TutorialPlayer::kScriptedCardRound, TutorialScript::kLastRound));
        options_.AddFlags(app);
    }

    int Run() override {
        int failures = 0;
        for (const std::string& robot : robots_) {
            for (const int cardRound : cardRounds_) failures += Play(robot, cardRound) ? 0 : 1;
        }
        fmt::print(R"({{"tutorials": {}, "failures": {}}})"
                   "\n",
                   robots_.size() * cardRounds_.size(), failures);
        return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    bool Play(const std::string& robot, int cardRound) const {
        PartyOptions options;
        options.client = options_;
        // Keeps the pictures of the runs apart, as in "Zarn2-" and "Zarn3-".
        options.client.screenshotPrefix = fmt::format("{}{}-", robot, cardRound);
        const PartyResult result = PlayParty(options, [&](Guest& guest) {
            guest.Menus().SignIn(guest.nickname);
            TutorialPlayer player(guest.Game());
            player.cardRound = cardRound;
            // The result is used without a check, so the names in robots_ have to be those of
            // RobotType.
            player.Play(*EnumFromName<RobotType>(robot));
        });
        fmt::print("{}, with the card in round {}: {}\n", robot, cardRound,
                   result.failure.empty() ? fmt::format("done after {} frames", result.frames) : result.failure);
        // Output to a file or a pipe would otherwise wait in the buffer.
        std::fflush(stdout);
        return result.failure.empty();
    }

    ClientOptions options_;
    std::vector<std::string> robots_{"Zarn", "Rirorar", "Rorev", "Divezo"};
    std::vector<int> cardRounds_{2, 3, 4, 5};
};

REGISTER_COMMAND(TutorialCommand, "tutorial", "Play the tutorial with each robot, by the script and straying from it");

}  // namespace
