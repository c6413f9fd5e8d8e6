/*
 * Plays training matches one after another, each decided by its seed, and ends with one line of
 * JSON. Run walks through the seeds and Play turns a Plan into a match inside a Session, which
 * holds a server, a client and the walk through its menus. Normally a session lasts for one match;
 * with --memory it is kept, the random generators are set anew and the memory is printed after
 * each finished match. A failure is counted and its session thrown away, so the next match starts
 * afresh.
 */
#include <CLI/CLI.hpp>

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>

#include "app/startup/Startup.h"
#include "autoplay/Cheater.h"
#include "autoplay/Command.h"
#include "autoplay/MatchInspection.h"
#include "autoplay/MatchPlayer.h"
#include "engine/core/Random.h"
#include "foundation/options/LocalSettings.h"
#include "game/MenuWalk.h"
#include "server/host/TcpServer.h"
#include "wire/ItemIds.h"

namespace {

constexpr int kMaps = 4;
constexpr int kRobots = 4;

// Everything about a match follows from its seed, and any 16 seeds in a row give each robot on each map.
struct Plan {
    // Seed 6 gives map 6 % 4 = 2 and robot 6 / 4 % 4 = 1. The division makes the robot change only
    // after all four maps have had their turn.
    explicit Plan(std::uint64_t matchSeed)
        : seed(matchSeed),
          map(static_cast<Define::MapType>(seed % kMaps)),
          robot(static_cast<RobotType>(seed / kMaps % kRobots)),
          skin(static_cast<int>(seed % ItemId::kSkinsPerRobot)) {}

    // Has to be declared before the others, which are computed from it: members are initialised in
    // the order of their declaration.
    std::uint64_t seed;
    Define::MapType map;
    RobotType robot;
    int skin;
};

void EnterTraining(MenuWalk& walk, const Plan& plan) {
    // A new account owns no skins, so this one choice is not made by touch.
    Settings::SetInt(SettingKey::Skin(plan.robot), plan.skin);
    walk.ChooseRobot(plan.robot);
    walk.StartTraining(plan.map);
}

// The kernel gives this line in kB, so 204800 becomes 200 MiB. Without such a line the result is
// 0.
double ResidentMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

// hblkhd adds the large blocks that malloc maps on their own, which uordblks leaves out.
double HeapMib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

// A client signed in to a server of its own, which plays one match after another.
struct Session {
    explicit Session(const ClientOptions& options)
        : host({server::Settings::Load(Startup::ContentRoots().front() + "/server/settings.json")}),
          client(options),
          walk(client.hand, [this] { client.Step(); }) {
        walk.onScreen = [this](std::string_view name) { client.Screenshot(name); };
        Startup::BeginGame(fmt::format("127.0.0.1:{}", host.Port()));
        walk.ToLobby("Autoplayer");
    }

    // The order matters: the client and the walk are built after what they need, and destruction
    // runs backwards, so the client is gone before its server.
    server::TcpServer host;
    Client client;
    MenuWalk walk;
};

class TrainingCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--matches", matches_, "How many to play")->check(CLI::PositiveNumber);
        app.add_option("--seed", seed_, "Of the first match; each further match takes the next");
        app.add_option("--map", map_, "Skip the seeds that play elsewhere")
            ->check(CLI::IsMember({"TwinCity", "Rome", "Ruhrgebiet", "Tokyo"}));
        app.add_flag("--memory", measuresMemory_, "Play every match in one client, and print its memory after each");
        options_.AddFlags(app);
    }

    int Run() override {
        const auto start = std::chrono::steady_clock::now();
        // The seed moves on with each pass, the count only with a match played, failed ones
        // included. With --map one seed in four fits, so 2 matches may use up 8 seeds.
        for (int played = 0; played < matches_; ++seed_) {
            const Plan plan(seed_);
            if (!map_.empty() && EnumName(plan.map) != map_) continue;
            Play(plan);
            ++played;
        }
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        // Read before the session is dropped, while its client still holds its memory.
        const std::string memory =
            measuresMemory_ ? fmt::format(R"(, "resident_mib": {:.1f}, "heap_mib": {:.1f})", ResidentMib(), HeapMib())
                            : "";
        session_.reset();
        fmt::print(R"({{"matches": {}, "rounds": {}, "frames": {}, "seconds": {:.1f}{}, "failures": {}}})"
                   "\n",
                   matches_, rounds_, frames_, seconds.count(), memory, failures_);
        return failures_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    void Play(const Plan& plan) {
        const std::string title = fmt::format("seed {}, {} on {}", plan.seed, EnumName(plan.robot), EnumName(plan.map));
        try {
            if (!session_) {
                ClientOptions options = options_;
                options.engine.seed = plan.seed;
                options.screenshotPrefix = fmt::format("seed{}-", plan.seed);
                session_ = std::make_unique<Session>(options);
            } else {
                // The client runs on from the match before, so its generators have to be set to
                // the new seed here.
                Random::Rules() = Random(plan.seed);
                Random::Looks() = Random(~plan.seed);
            }
            Client& client = session_->client;
            MenuWalk& walk = session_->walk;
            EnterTraining(walk, plan);
            // The menus take as many frames as the server takes time, so only the match's are counted.
            const std::int64_t firstFrame = client.Frames();
            const MatchPlayer::Outcome outcome = PlayWithCheats(client, plan.seed);
            const std::int64_t frames = client.Frames() - firstFrame;
            // A winner of 0 means the match was left, so the button is not tapped and the walk
            // only waits for the lobby.
            if (outcome.winner != 0) client.hand.Tap("Lobby_Btn");
            walk.WaitForLobby();
            // Reached only with the lobby back, so a failed match adds nothing to these totals.
            rounds_ += outcome.rounds;
            frames_ += frames;
            fmt::print("{}: {} after {} rounds and {} frames\n", title,
                       outcome.winner == 0 ? "left" : fmt::format("player {} won", outcome.winner), outcome.rounds,
                       frames);
            if (measuresMemory_) {
                fmt::print("after {} matches: {:.1f} MiB resident, {:.1f} MiB in the heap\n", ++played_, ResidentMib(),
                           HeapMib());
            } else {
                session_.reset();
            }
        } catch (const std::exception& error) {
            ++failures_;
            fmt::print("{}: FAILED: {}\n{}\n", title, error.what(), MatchInspection::Describe());
            // Null if the session itself could not be set up.
            if (session_) session_->client.Screenshot("failure");
            // Whatever the failure left behind is not the next match's.
            session_.reset();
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
    bool measuresMemory_ = false;

    std::unique_ptr<Session> session_;
    // Finished matches under --memory only; the count in Run takes in failed ones as well.
    int played_ = 0;
    int rounds_ = 0;
    std::int64_t frames_ = 0;
    int failures_ = 0;
};

REGISTER_COMMAND(TrainingCommand, "training", "Play training matches on all maps, handing out cards and coins");

}  // namespace
