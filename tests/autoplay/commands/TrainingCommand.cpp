#include <CLI/CLI.hpp>

#include <chrono>
#include <optional>

#include "app/startup/Startup.h"
#include "autoplay/Cheater.h"
#include "autoplay/Command.h"
#include "autoplay/MatchInspection.h"
#include "autoplay/MatchPlayer.h"
#include "foundation/options/LocalSettings.h"
#include "game/MenuWalk.h"
#include "server/host/TcpServer.h"
#include "wire/ItemIds.h"

namespace {

constexpr int kMaps = 4;
constexpr int kRobots = 4;

// Everything about a match follows from its seed, and any 16 seeds in a row give each robot on each map.
struct Plan {
    explicit Plan(std::uint64_t matchSeed)
        : seed(matchSeed),
          map(static_cast<Define::MapType>(seed % kMaps)),
          robot(static_cast<RobotType>(seed / kMaps % kRobots)),
          skin(static_cast<int>(seed % ItemId::kSkinsPerRobot)) {}

    std::uint64_t seed;
    Define::MapType map;
    RobotType robot;
    int skin;
};

void EnterTraining(MenuWalk& walk, const Plan& plan) {
    // A new account owns no skins, so this one choice is not made by touch.
    Settings::SetInt(SettingKey::Skin(plan.robot), plan.skin);
    walk.ToLobby("Autoplayer");
    walk.ChooseRobot(plan.robot);
    walk.StartTraining(plan.map);
}

class TrainingCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--matches", matches_, "How many to play")->check(CLI::PositiveNumber);
        app.add_option("--seed", seed_, "Of the first match; each further match takes the next");
        app.add_option("--map", map_, "Skip the seeds that play elsewhere")
            ->check(CLI::IsMember({"TwinCity", "Rome", "Ruhrgebiet", "Tokyo"}));
        options_.AddFlags(app);
    }

    int Run() override {
        const auto start = std::chrono::steady_clock::now();
        for (int played = 0; played < matches_; ++seed_) {
            const Plan plan(seed_);
            if (!map_.empty() && EnumName(plan.map) != map_) continue;
            Play(plan);
            ++played;
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        fmt::print(R"({{"matches": {}, "rounds": {}, "frames": {}, "seconds": {:.1f}, "failures": {}}})"
                   "\n",
                   matches_, rounds_, frames_, seconds.count(), failures_);
        return failures_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    void Play(const Plan& plan) {
        ClientOptions options = options_;
        options.engine.seed = plan.seed;
        options.screenshotPrefix = fmt::format("seed{}-", plan.seed);
        const server::TcpServer host(
            {server::Settings::Load(Startup::ContentRoots().front() + "/server/settings.json")});
        Client client(options);
        MenuWalk walk(client.hand, [&client] { client.Step(); });
        walk.onScreen = [&client](std::string_view name) { client.Screenshot(name); };
        const std::string title = fmt::format("seed {}, {} on {}", plan.seed, EnumName(plan.robot), EnumName(plan.map));
        try {
            Startup::BeginGame(fmt::format("127.0.0.1:{}", host.Port()));
            EnterTraining(walk, plan);
            // The menus take as many frames as the server takes time, so only the match's are counted.
            const std::int64_t firstFrame = client.Frames();
            const MatchPlayer::Outcome outcome = PlayWithCheats(client, plan.seed);
            const std::int64_t frames = client.Frames() - firstFrame;
            if (outcome.winner != 0) client.hand.Tap("Lobby_Btn");
            walk.WaitForLobby();
            rounds_ += outcome.rounds;
            frames_ += frames;
            fmt::print("{}: {} after {} rounds and {} frames\n", title,
                       outcome.winner == 0 ? "left" : fmt::format("player {} won", outcome.winner), outcome.rounds,
                       frames);
        } catch (const std::exception& error) {
            ++failures_;
            fmt::print("{}: FAILED: {}\n{}\n", title, error.what(), MatchInspection::Describe());
            client.Screenshot("failure");
        }
        std::fflush(stdout);
    }

    static MatchPlayer::Outcome PlayWithCheats(Client& client, std::uint64_t seed) {
        // Two different streams, neither of them the game's own.
        MatchPlayer player(client, ~seed);
        Cheater cheater(client, ~seed / 2);
        player.onPhase = [&](Define::Phase phase) {
            if (phase == Define::Phase::SelectBehaviour) cheater.TakeTurn();
            return true;
        };
        const MatchPlayer::Outcome outcome = player.Play();
        if (outcome.winner != 0) {
            client.Wait(2);
            client.Screenshot("result");
        }
        return outcome;
    }

    ClientOptions options_;
    int matches_ = 1;
    std::uint64_t seed_ = 1;
    std::string map_;

    int rounds_ = 0;
    std::int64_t frames_ = 0;
    int failures_ = 0;
};

REGISTER_COMMAND(TrainingCommand, "training", "Play training matches on all maps, handing out cards and coins");

}  // namespace
