#include <CLI/CLI.hpp>

#include "app/startup/Startup.h"
#include "autoplay/Command.h"
#include "autoplay/MatchInspection.h"
#include "autoplay/TutorialPlayer.h"
#include "foundation/Common.h"
#include "game/MenuWalk.h"
#include "match/tutorial/TutorialScript.h"
#include "server/host/TcpServer.h"

namespace {

class TutorialCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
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
        ClientOptions options = options_;
        options.screenshotPrefix = fmt::format("{}{}-", robot, cardRound);
        const server::TcpServer host(
            {server::Settings::Load(Startup::ContentRoots().front() + "/" + server::Settings::kFile)});
        Client client(options);
        fmt::print("{}, with the card in round {}: ", robot, cardRound);
        try {
            Startup::BeginGame(fmt::format("127.0.0.1:{}", host.Port()));
            MenuWalk(client.hand, [&client] { client.Step(); }).SignIn("Newcomer");
            TutorialPlayer player(client);
            player.cardRound = cardRound;
            player.Play(*EnumFromName<RobotType>(robot));
            fmt::print("done after {} frames\n", client.Frames());
            return true;
        } catch (const std::exception& error) {
            fmt::print("FAILED: {}\n{}\n", error.what(), MatchInspection::Describe());
            client.Screenshot("failure");
            return false;
        }
    }

    ClientOptions options_;
    std::vector<std::string> robots_{"Zarn", "Rirorar", "Rorev", "Divezo"};
    std::vector<int> cardRounds_{2, 3, 4, 5};
};

REGISTER_COMMAND(TutorialCommand, "tutorial", "Play the tutorial with each robot, by the script and straying from it");

}  // namespace
