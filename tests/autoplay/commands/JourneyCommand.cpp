/*
 * Plays a guest through a fixed chain of stages, from the first sign-in to an online match and a
 * restart, and turns the outcome into an exit code. Run hands PlayParty a callback that builds a
 * Journey on the guest, and Travel takes the stages in order, each relying on the account and the
 * screen that the one before has left. Gold and batteries are compared before and after the stages
 * that should change or keep them.
 */
#include <CLI/CLI.hpp>

#include <chrono>

#include "autoplay/Command.h"
#include "autoplay/TutorialPlayer.h"
#include "autoplay/party/OnlineSteps.h"
#include "autoplay/party/Party.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "game/ShopWalk.h"
#include "match/GameData.h"

namespace {

constexpr int kRobots = static_cast<int>(RobotType::Max);
constexpr int kMaps = 4;

// A newcomer's first evening with the game. Each stage begins and ends in the lobby, but for the first two.
class Journey {
public:
    Journey(Guest& guest, std::uint64_t seed) : guest_(guest), seed_(seed) {}

    void Travel() {
        guest_.Menus().onScreen = [this](std::string_view name) { guest_.Game().Screenshot(name); };
        Pass("consent, sign-in and nickname", [this] { guest_.Menus().SignIn(guest_.nickname); });
        Pass("intro and tutorial", [this] { Learn(); });
        Pass("purchase", [this] { BuyEmoticon(); });
        Pass("training match", [this] { Train(); });
        Pass("online match", [this] { PlayOnline(); });
        Pass("second start", [this] { ComeBack(); });
    }

private:
    static Ref<Zarn_PlayerData> Account() { return Zarn_PlayerData::instance; }

    // A stage counts only once play has returned: an exception passes straight through, and the
    // stage is neither counted nor printed. The flush shows each finished stage at once, even when
    // the output is a pipe.
    void Pass(std::string_view stage, const std::function<void()>& play) {
        play();
        guest_.Count(stage);
        fmt::print("{}: done\n", stage);
        std::fflush(stdout);
    }

    void Learn() {
        // The remainder picks the robot here and the quotient picks the map in Train, so the first
        // kRobots seeds take each robot on map 0, the next kRobots on map 1, and after four such
        // blocks the pairs repeat.
        TutorialPlayer(guest_.Game()).Play(static_cast<RobotType>(seed_ % kRobots));
        guest_.Menus().WaitForLobby();
    }

    void BuyEmoticon() {
        // Copied as a number before the shop opens, since the account itself changes with the
        // purchase. Any drop passes the check below; the price is not compared.
        const int gold = Account()->goldCount;
        ShopWalk shop(guest_.Game().hand, guest_.Menus());
        shop.onScreen = [this](std::string_view name) { guest_.Game().Screenshot(name); };
        shop.Enter();
        guest_.Game().hand.Tap("Emoticon_Btn");
        shop.Buy("Emoticon_ScrollView");
        Ensure(Account()->goldCount < gold, "the purchase has cost nothing");
        shop.Leave();
    }

    void Train() {
        guest_.Menus().StartTraining(static_cast<MapType>(seed_ / kRobots % kMaps));
        // Training has no coins, and computer players have no points to take, so the player leaves in the end.
        MatchPlayer player(guest_.Game(), ~seed_);
        player.lastRound = GameData::kFirstSuddenDeathRound;
        player.Play();
        OnlineSteps::ReturnToLobby(guest_);
    }

    void PlayOnline() {
        const int batteries = Account()->batteryCount;
        guest_.Menus().StartOnlineMatch();
        OnlineSteps::PlayToTheEnd(guest_, ~seed_);
        OnlineSteps::ReturnToLobby(guest_);
        // Exactly one, however the match went: 5 before must be 4 after.
        Ensure(Account()->batteryCount == batteries - 1, "the match has not cost one battery");
    }

    // The server has kept what the client showed, and the tutorial is not asked for again.
    void ComeBack() {
        // This copy outlives the restart, so the account after the second sign-in can be held
        // against it.
        const int gold = Account()->goldCount;
        guest_.Restart();
        guest_.Menus().SignIn(guest_.nickname);
        guest_.Game().hand.Tap("GameStart_Btn");
        guest_.Menus().WaitForLobby();
        Ensure(Account()->goldCount == gold, fmt::format("{} gold have become {}", gold, Account()->goldCount));
    }

    Guest& guest_;
    std::uint64_t seed_;
};

class JourneyCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--seed", options_.seed, "Decides the robot, the training map and every choice");
        options_.client.AddFlags(app);
    }

    int Run() override {
        const auto start = std::chrono::steady_clock::now();
        const PartyResult result =
            PlayParty(options_, [this](Guest& guest) { Journey(guest, options_.seed).Travel(); });
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

        const bool hasFailed = !result.failure.empty();
        if (hasFailed) fmt::print("{}\n", result.failure);
        fmt::print(R"({{"stages": {}, "onlineRounds": {}, "frames": {}, "seconds": {:.1f}, "failures": {}}})"
                   "\n",
                   result.counts.size(), result.server.rounds, result.frames, seconds.count(), hasFailed ? 1 : 0);
        return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    PartyOptions options_;
};

REGISTER_COMMAND(JourneyCommand, "journey",
                 "Go from the first start through tutorial, shop and training to a match online");

}  // namespace
