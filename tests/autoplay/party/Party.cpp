/*
 * Plays one server and several guests, each guest in a forked process, by a common clock that
 * counts frames. Play forks the guests, opens their lines and then plays turns until no guest is
 * left. In a turn the guests get their frames and are heard until they end it; then the clock
 * moves on, the lines collect what was sent and the server updates. Failures gather in the result,
 * and once there is one, the following turns call the guests off.
 */
#include "autoplay/party/Party.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>

#include "app/startup/Startup.h"
#include "autoplay/party/Line.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "server/core/Log.h"

using namespace engine;

namespace {

// In frames. While messages are under way the turns are short, so that they cross at any frame. The long turns of a
// quiet spell are what makes a party quick.
constexpr std::array kBusyTurns{1, 2, 5, 11, 20};
constexpr std::array kQuietTurns{37, 50, 60};

// These come all the time, and nothing answers them.
bool IsRoutine(EPacketType type) {
    return type == EPacketType::InternetConnectionCheckPacket || type == EPacketType::TimeTickPacket;
}

// Time stands still for the server while the guests play, and moves only when PlayTurn adds the
// frames of a turn.
class PartyClock : public server::Clock {
public:
    std::int64_t frames = 0;

    server::Instant Now() const override { return server::Instant(Elapsed()); }
    // The clients read the date from their device, so the server must too.
    std::int64_t CalendarSeconds() const override { return std::time(nullptr); }

private:
    server::Seconds Elapsed() const { return server::Seconds(static_cast<double>(frames) * Time::kStep); }
};

// What the party knows of one guest. The line is filled in after the forks, and traffic and
// meetings are as the guest last reported them.
struct Place {
    Place(int index, Machine machine, Channel channel)
        : nickname(Guest::NicknameOf(index)), machine(machine), channel(std::move(channel)) {}

    std::string nickname;
    Machine machine;
    Channel channel;
    pid_t process = 0;
    bool isPlaying = true;
    std::optional<Line> line;
    Traffic traffic;
    int meetings = 0;
    float framesOwed = 0;
};

std::string MakeFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "zarn-party-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return folder;
}

class Party {
public:
    explicit Party(const PartyOptions& options)
        : options_(options), serverSettings_(options.serverSettings), random_(options.seed) {
        // Appends, so that the records of earlier parties stay in the file.
        if (!options.recordFile.empty()) record_.open(options.recordFile, std::ios::app);
    }
    ~Party() { std::filesystem::remove_all(folder_); }

    PartyResult Play(const Guest::Script& script) {
        for (int index = 0; index < std::ssize(options_.machines); ++index) Invite(index, script);
        // Opened after the last fork, so that no guest inherits the sockets.
        for (Place& place : places_) OpenLine(place);
        server::Log::SetLevel(options_.client.printLog ? server::Log::Level::Info : server::Log::Level::Warning);
        serverStart_ = Time::FramesFor(options_.serverStart);

        while (std::ranges::any_of(places_, &Place::isPlaying)) PlayTurn();
        StopServer();
        result_.frames = clock_.frames;
        return result_;
    }

private:
    void Invite(int index, const Guest::Script& script) {
        auto [ours, theirs] = Channel::Open();
        // Stays valid while more places are added, since places_ is a list.
        Place& place = places_.emplace_back(index, options_.machines[index], std::move(ours));
        const std::string dataFolder = folder_ + "/" + place.nickname;
        std::filesystem::create_directory(dataFolder);
        std::fflush(nullptr);
        place.process = fork();
        if (place.process < 0) throw std::system_error(errno, std::generic_category(), "fork");
        // Returning destroys the party's copy of the guest's end. Otherwise Receive would not
        // notice when the guest has gone.
        if (place.process > 0) return;

        // The child has inherited the party's ends, its own among them. Left open, they would hide
        // from the guests that the party has gone.
        for (Place& other : places_) other.channel.Close();
        // No exception may lead this process back into the party's code.
        const auto play = [&, &channel = theirs]() noexcept {
            return Guest::Run(index, options_, dataFolder, DatabaseFile(), channel, script);
        };
        // Exits without unwinding, so the destructor of Party does not run here and the shared
        // folder stays for the others.
        std::exit(play() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    void OpenLine(Place& place) {
        place.line.emplace(clock_.frames, place.machine.lag);
        place.line->onFrame = [this, &place](std::string_view direction, ByteView frame) {
            if (record_.is_open()) {
                record_ << fmt::format("{} {} {} {:02x}\n", clock_.frames, place.nickname, direction,
                                       fmt::join(frame, ""));
            }
            const EPacketType type = FrameReader(frame).Type();
            if (IsRoutine(type)) return;
            // Makes the next turn a short one, so that the answer can cross with other messages.
            isBusy_ = true;
            if (options_.client.printLog) {
                fmt::print("[{}] {} {} {}\n", clock_.frames, place.nickname, direction, EnumName(type));
            }
        };
    }

    void StartServer() {
        const std::string file = Startup::ContentRoots().front() + "/" + server::Settings::kFile;
        server::Settings settings = server::Settings::Load(file, serverSettings_);
        // Drawn anew at each start, so a server that comes back does not repeat the random numbers
        // of the one before.
        settings.seed = static_cast<unsigned>(random_.Range(1, std::numeric_limits<int>::max()));
        server_.emplace(std::move(settings), DatabaseFile(), clock_);
        for (Place& place : places_) place.line->Serve(&*server_);
    }

    std::string DatabaseFile() const { return folder_ + "/accounts.db"; }

    void StopServer() {
        if (!server_) return;
        // The lines must let go of the server before it is destroyed, and its counts have to be
        // saved before that too.
        for (Place& place : places_) place.line->Serve(nullptr);
        result_.server += server_->Counts();
        server_.reset();
    }

    void PlayTurn() {
        if (!server_ && clock_.frames >= serverStart_) StartServer();
        // Reading the flag also clears it, so a single turn without traffic is enough to return to
        // long turns.
        const int frames = std::exchange(isBusy_, false) ? random_.Pick(kBusyTurns) : random_.Pick(kQuietTurns);
        std::fflush(stdout);
        // All are sent off before any is heard, so that the guests play their turns side by side.
        for (Place& place : places_) BeginTurn(place, frames);
        for (Place& place : places_) HearOut(place);

        // Moved on only now: a cut asked for during the turn is reckoned from its start, while the
        // lag of the frames collected below counts from its end.
        clock_.frames += frames;
        // Who is heard first changes from turn to turn.
        places_.splice(places_.end(), places_, places_.begin());
        for (Place& place : places_) place.line->Collect(place.traffic);
        if (!server_) return;
        server_->Update();
        // Noted only while nothing else has failed, so a lasting disagreement is not reported each
        // turn.
        if (server_->Counts().desyncs > 0 && result_.failure.empty()) Fail("The clients disagree");
    }

    void BeginTurn(Place& place, int frames) {
        if (!place.isPlaying) return;
        // Fractions are carried over. At half speed a turn of 5 frames owes 2.5, of which 2 are
        // granted; the next turn of 5 then makes it 3.
        place.framesOwed += static_cast<float>(frames) * place.machine.speed;
        Turn turn{.now = clock_.frames,
                  .frames = static_cast<int>(place.framesOwed),
                  .meetings = MeetingsHeld(),
                  .isCalledOff = !result_.failure.empty()};
        place.framesOwed -= static_cast<float>(turn.frames);
        // Fills in the port and the byte count, so it must come before the turn is sent.
        place.line->Deliver(turn);
        place.channel.Send(turn);
    }

    int MeetingsHeld() const {
        // Guests that have ended their scripts are left out, so that they keep nobody waiting.
        int held = std::numeric_limits<int>::max();
        for (const Place& place : places_) {
            if (place.isPlaying) held = std::min(held, place.meetings);
        }
        return held;
    }

    void HearOut(Place& place) {
        // Any number of requests may come before EndTurn. This blocks until then, or until the
        // channel ends because the guest has exited.
        for (Request request; place.isPlaying;) {
            const std::optional<std::string> text = place.channel.Receive(request);
            if (!text) return SeeOff(place);
            Grant(place, request, *text);
            if (request.kind == Request::Kind::EndTurn) return;
        }
    }

    void Grant(Place& place, const Request& request, const std::string& text) {
        using enum Request::Kind;
        const std::int64_t frames = Time::FramesFor(request.seconds);
        if (request.kind != EndTurn) isBusy_ = true;
        switch (request.kind) {
            case EndTurn:
                place.traffic = request.traffic;
                place.meetings = request.meetings;
                break;
            case Count: ++result_.counts[text]; break;
            case Cut:
            case CutUnnoticed: place.line->Cut(frames, request.kind == Cut); break;
            case KillServer: {
                // Takes effect at once, in the middle of the turn. The next start is at the first
                // turn that begins once the downtime is over, with the changed settings added to
                // the earlier ones.
                StopServer();
                serverStart_ = clock_.frames + frames;
                std::istringstream lines(text);
                for (std::string line; std::getline(lines, line);) {
                    if (!line.empty()) serverSettings_.push_back(line);
                }
                break;
            }
            case Inject: place.line->Inject(Bytes(text.begin(), text.end())); break;
            case Failure: Fail(text); break;
        }
    }

    void SeeOff(Place& place) {
        place.isPlaying = false;
        // Keeps Collect from going by the port and byte count of a guest that is no longer there.
        place.traffic = {};
        int status = 0;
        // Gets the exit status, and leaves no zombie behind.
        TEMP_FAILURE_RETRY(waitpid(place.process, &status, 0));
        if (WIFSIGNALED(status)) {
            Fail(fmt::format("{} crashed: {}", place.nickname, strsignal(WTERMSIG(status))));
        } else if (WEXITSTATUS(status) != 0 && result_.failure.empty()) {
            // A guest whose script failed has sent its Failure already, and one that was called
            // off exits with the same code. The bare code is news only if nothing else has been
            // noted.
            Fail(fmt::format("{} ended with exit code {}", place.nickname, WEXITSTATUS(status)));
        }
    }

    void Fail(std::string_view what) { result_.failure += fmt::format("[{}] {}\n", clock_.frames, what); }

    const PartyOptions& options_;
    // Those of the options, and whatever a guest has changed since.
    std::vector<std::string> serverSettings_;
    const std::string folder_ = MakeFolder();
    std::ofstream record_;
    Random random_;
    PartyClock clock_;
    // A list, because the onFrame callbacks hold references to the places, and PlayTurn's splice
    // reorders them without moving them in memory.
    std::list<Place> places_;
    std::optional<server::GameServer> server_;
    std::int64_t serverStart_ = 0;
    bool isBusy_ = false;
    PartyResult result_;
};

}  // namespace

// The options are held by reference, which is enough because the party ends with this call.
PartyResult PlayParty(const PartyOptions& options, const Guest::Script& script) {
    return Party(options).Play(script);
}
