// Measures what a player waits for, on whatever build it is run from: the launch, a drawn frame, the logic of a frame,
// and memory. One client does it all, as one player would: it starts, signs in, and plays training on every map.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <optional>
#include <thread>

#include "app/startup/Startup.h"
#include "autoplay/Cheater.h"
#include "autoplay/Command.h"
#include "autoplay/MatchInspection.h"
#include "autoplay/MatchPlayer.h"
#include "engine/platform/MainLoop.h"
#include "game/MenuWalk.h"
#include "match/GameController.h"
#include "server/host/TcpServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Define::Phase;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// From the kernel's record of when this process began, to a hundredth of a second: before main, the loader has
// already worked.
double SecondsSinceLaunch() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // The name, the second field, is in brackets and has no spaces here.
    constexpr int kStartTimeField = 22;
    for (int i = 0; i < kStartTimeField && stat >> field;) ++i;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - std::stod(field) / ticks;
}

// The most that the process has held in memory, in MiB.
double PeakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

bool IsBusy(Phase phase) {
    return phase == Phase::Simulation || phase == Phase::SuddenDeath;
}

class BenchCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--rounds", rounds_, "Drawn on each map")->check(CLI::PositiveNumber);
        app.add_option("--map", maps_, "Draw only on these maps")
            ->check(CLI::IsMember({"TwinCity", "Rome", "Ruhrgebiet", "Tokyo"}));
        app.add_option("--seed", seed_, "Of the first match; each further match takes the next");
        options_.AddFlags(app);
    }

    int Run() override {
        const server::TcpServer host(
            {server::Settings::Load(Startup::ContentRoots().front() + "/server/settings.json")});
        Client client(options_);
        MenuWalk walk(client.hand, [&client] { client.Step(); });
        Startup::BeginGame(fmt::format("127.0.0.1:{}", host.Port()));
        const double title = Attempt("the launch", [&] { return Launch(client); });
        Attempt("the sign-in", [&] {
            walk.ToLobby("Bench");
            return 0.0;
        });

        Figures slowest;
        for (int map = 0; map < kMaps && failures_ == 0; ++map) {
            const auto type = static_cast<MapType>(map);
            if (!maps_.empty() && std::ranges::find(maps_, EnumName(type)) == maps_.end()) continue;
            Figures figures{type, EnumName(type)};
            Attempt(figures.map, [&] {
                figures.frames = PlayDrawn(client, walk, type);
                return 0.0;
            });
            fmt::print("{}: {} drawn frames, median {:.1f} ms, 99th percentile {:.1f} ms\n", figures.map,
                       figures.frames.size(), figures.Median(), figures.Slowest());
            std::fflush(stdout);
            if (slowest.map.empty() || figures.Median() > slowest.Median()) slowest = std::move(figures);
        }
        const double logic = Attempt("a whole match", [&] { return PlayWhole(client, walk, slowest.type); });
        const double peak = PeakMebibytes();

        fmt::print(R"({{"title_s": {:.2f}, "frame_ms": {:.1f}, "frame_p99_ms": {:.1f}, "logic_ms": {:.3f}, )"
                   R"("peak_mib": {:.0f}, "slowest_map": "{}", "cores": {}, "failures": {}}})"
                   "\n",
                   title, slowest.Median(), slowest.Slowest(), logic, peak, slowest.map,
                   std::thread::hardware_concurrency(), failures_);
        return failures_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    static constexpr int kMaps = 4;

    struct Figures {
        MapType type = MapType::TwinCity;
        std::string map;
        // In milliseconds.
        std::vector<double> frames;

        double Median() const { return Percentile(frames, 0.5); }
        double Slowest() const { return Percentile(frames, 0.99); }
    };

    // Runs in real time as a window does, drawing each frame, until the title's first question is on the screen. A
    // new player's launch: no account, no consent yet.
    static double Launch(Client& client) {
        FramePacer pacer(Clock::now());
        while (!Hand::CanTap("TOSToggle")) {
            std::this_thread::sleep_until(pacer.NextFrame());
            for (int due = pacer.TakeDueFrames(Clock::now()); due > 0; --due) client.Step();
            client.Draw();
        }
        const double seconds = SecondsSinceLaunch();
        fmt::print("The title screen after {:.2f} s\n", seconds);
        std::fflush(stdout);
        return seconds;
    }

    // A training match with cards and coins handed out, so that there is plenty to draw.
    // Without a last round, it is played to its end.
    MatchPlayer::Outcome PlayTraining(Client& client, MenuWalk& walk, MapType map, std::optional<int> lastRound) {
        walk.StartTraining(map);
        MatchPlayer player(client, ~seed_);
        Cheater cheater(client, ~seed_ / 2);
        ++seed_;
        if (lastRound) player.lastRound = *lastRound;
        player.onPhase = [&](Phase phase) {
            if (phase == Phase::SelectBehaviour) cheater.TakeTurn();
            return true;
        };
        const MatchPlayer::Outcome outcome = player.Play();
        if (outcome.winner != 0) client.hand.Tap("Lobby_Btn");
        walk.WaitForLobby();
        return outcome;
    }

    // Each frame of a simulation, drawn, in milliseconds.
    std::vector<double> PlayDrawn(Client& client, MenuWalk& walk, MapType map) {
        std::vector<double> frames;
        client.afterFrame = [&] {
            if (!GameController::instance || !IsBusy(GameController::PhaseType())) return;
            const Clock::time_point start = Clock::now();
            if (client.Draw()) frames.push_back(SecondsSince(start) * 1000);
        };
        PlayTraining(client, walk, map, rounds_);
        client.afterFrame = nullptr;
        return frames;
    }

    // The time of a frame's logic, in milliseconds, over a match played to its end.
    double PlayWhole(Client& client, MenuWalk& walk, MapType map) {
        const std::int64_t frames = client.Frames();
        const double seconds = client.StepSeconds();
        const MatchPlayer::Outcome outcome = PlayTraining(client, walk, map, std::nullopt);
        const std::int64_t played = client.Frames() - frames;
        const double logic = (client.StepSeconds() - seconds) * 1000 / static_cast<double>(played);
        fmt::print("A whole match: {} rounds, {} frames, {:.3f} ms of logic each\n", outcome.rounds, played, logic);
        return logic;
    }

    double Attempt(std::string_view what, const std::function<double()>& measure) {
        try {
            return measure();
        } catch (const std::exception& error) {
            ++failures_;
            fmt::print("{}: FAILED: {}\n{}\n", what, error.what(), MatchInspection::Describe());
            return 0;
        }
    }

    ClientOptions options_;
    int rounds_ = 3;
    std::vector<std::string> maps_;
    std::uint64_t seed_ = 1;
    int failures_ = 0;
};

REGISTER_COMMAND(BenchCommand, "bench", "Measure the launch, drawn frames, a frame's logic and memory");

}  // namespace
