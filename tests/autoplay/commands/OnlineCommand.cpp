/*
 * Plays online matches in parties of several clients and fails if a party breaks down or the
 * server's statistics show that the clients did not keep up or agree to report. Run splits the
 * matches into parties, PlaySeed plays one of them through PlayParty, and there each client goes
 * through Attend. What comes back is added to the totals, and a party without a failure of its own
 * is still judged by ServersComplaint. The party's seed decides the machines, the robots and the
 * play.
 */
#include <CLI/CLI.hpp>

#include <chrono>

#include "autoplay/Command.h"
#include "autoplay/Saboteur.h"
#include "autoplay/party/OnlineSteps.h"
#include "autoplay/party/Party.h"
#include "wire/GameTypes.h"

namespace {

constexpr int kMatchesPerParty = 5;
// Repeated values are weights: five picks in eight run at full speed, and two lags in four are
// zero.
constexpr std::array kSpeeds{1.0F, 1.0F, 1.0F, 1.0F, 1.0F, 0.9F, 0.75F, 0.5F};
constexpr std::array kLags{0, 0, 5, 20};
constexpr const char* kPlayed = "played";

// The client only warns of a frame that it cannot use, but between these two there must be none.
void RefuseWarnings(Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) Log::Error("warned: {}", line);
}

class OnlineCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--clients", clients_, "How many play, each in a process")->check(CLI::Range(1, 4));
        app.add_option("--matches", matches_, "How many to play, five to a party")->check(CLI::PositiveNumber);
        app.add_option("--seed", seed_, "Of the first party; each further party takes the next");
        app.add_flag("--faults", hasFaults_, "With time-outs, pauses, cut connections and players who leave");
        app.add_option("--draw", framesPerPicture_, "Client n draws once in n times this many frames")->type_name("N");
        app.add_option("--record", recordFile_, "Adds every frame between the clients and the server to this file");
        options_.AddFlags(app);
    }

    int Run() override {
        const auto start = std::chrono::steady_clock::now();
        // Twelve matches make parties of 5, 5 and 2, with three seeds in a row. The last pass
        // takes left below zero, which ends the loop.
        for (int left = matches_; left > 0; left -= kMatchesPerParty)
            PlaySeed(seed_++, std::min(left, kMatchesPerParty));
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

        for (const auto& [what, count] : counts_) fmt::print("{:6} {}\n", count, what);
        // Every client counts each match it finishes, so four clients in five matches give 20, and
        // the division brings that back to 5. The flag's range keeps clients_ from being zero.
        fmt::print(R"({{"matches": {}, "won": {}, "rounds": {}, "comparisons": {}, "seconds": {:.1f}, "desyncs": {}, )"
                   R"("failures": {}}})"
                   "\n",
                   counts_[kPlayed] / clients_, totals_.matches, totals_.rounds, totals_.comparisons, seconds.count(),
                   totals_.desyncs, failures_);
        return failures_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    void PlaySeed(std::uint64_t seed, int matches) {
        const PartyResult result = PlayParty(OptionsFor(seed), [&](Guest& guest) { Attend(guest, seed, matches); });
        totals_ += result.server;
        for (const auto& [what, count] : result.counts) counts_[what] += count;

        // The server's numbers are consulted only when the party reports no failure, so the first
        // cause is the one printed. Either way the party adds one to failures_, however many
        // matches it had.
        const std::string failure = result.failure.empty() ? ServersComplaint(result.server, matches) : result.failure;
        fmt::print("seed {}: {} rounds in {} frames{}\n", seed, result.server.rounds, result.frames,
                   failure.empty() ? "" : ": FAILED\n" + failure);
        if (!failure.empty()) ++failures_;
        std::fflush(stdout);
    }

    PartyOptions OptionsFor(std::uint64_t seed) const {
        PartyOptions options{.machines = {}, .seed = seed, .client = options_, .recordFile = recordFile_};
        options.client.screenshotPrefix = fmt::format("seed{}-", seed);
        if (!hasFaults_) options.client.onLog = RefuseWarnings;
        // The slowest machine must be in time for the same match.
        options.serverSettings = {"waits.matching=15", "newAccount.battery=50"};
        // Speed is drawn before lag, machine by machine, so a run with more clients keeps the
        // machines of the earlier ones for the same seed.
        Random random(~seed);
        for (int number = 1; number <= clients_; ++number) {
            // With --draw 10 the clients draw every 10, 20, 30 and 40 frames; the default of 0
            // stays 0 for all.
            options.machines.push_back({random.Pick(kSpeeds), random.Pick(kLags), number * framesPerPicture_});
        }
        return options;
    }

    void Attend(Guest& guest, std::uint64_t seed, int matches) const {
        // Multiplying by the seats keeps the clients of neighbouring seeds apart: seed 3 with
        // index 2 gives 14, while seed 4 with index 2 gives 18.
        Random random(~(seed * kSeatCount + guest.index));
        // A match with faults draws two seeds and one without draws one, so from the second match
        // on the same party seed leads to other robots once --faults is set.
        const auto nextSeed = [&random] { return random.Range(0, std::numeric_limits<int>::max()); };
        guest.Menus().ToLobby(guest.nickname);
        for (int match = 0; match < matches; ++match) {
            guest.Menus().ChooseRobot(static_cast<RobotType>(random.Range(0, static_cast<int>(RobotType::Max))));
            guest.Meet();
            guest.Menus().StartOnlineMatch();
            if (hasFaults_) {
                MatchPlayer player = OnlineSteps::PatientPlayer(guest, nextSeed());
                Saboteur(guest, player, nextSeed()).Play();
            } else {
                OnlineSteps::PlayToTheEnd(guest, nextSeed());
            }
            OnlineSteps::ReturnToLobby(guest);
            guest.Count(kPlayed);
        }
    }

    // The server's time-outs keep a match going that would have hung, which the clients alone would not show.
    std::string ServersComplaint(const server::Statistics& counts, int matches) const {
        if (counts.stalls > 0) return "a client held up a match until it was sent away";
        if (counts.omissions > 0) return "the server had to supply a placement or an order";
        if (counts.malformedFrames > 0) return "the server was sent a malformed frame";
        // Players who leave make missing reports normal, so with faults only the three checks
        // above apply.
        if (hasFaults_) return "";
        // Each round needs one comparison for every client beyond the first: four clients in 10
        // rounds must give 30, and a single client gives 0.
        const bool playedTogether = counts.matches == matches && counts.comparisons == counts.rounds * (clients_ - 1);
        return playedTogether ? "" : "not every client reported on every round";
    }

    static constexpr int kSeatCount = 4;

    ClientOptions options_;
    int clients_ = kSeatCount;
    int matches_ = 1;
    std::uint64_t seed_ = 1;
    bool hasFaults_ = false;
    int framesPerPicture_ = 0;
    std::string recordFile_;

    server::Statistics totals_;
    std::map<std::string, int> counts_;
    int failures_ = 0;
};

REGISTER_COMMAND(OnlineCommand, "online", "Play online matches, and compare what the clients make of every round");

}  // namespace
