/*
 * Runs a script against the real client, in turns that the party grants. Each client frame goes
 * through KeepPace, which uses up one frame of the turn; when none is left, EndTurn reports to the
 * party and AwaitTurn blocks until the next turn comes. Requests of the script travel on the same
 * channel ahead of the EndTurn, so the party has dealt with them before the next turn. CalledOff
 * unwinds the script when the party stops it or has gone.
 */
#include "autoplay/party/Guest.h"

#include <fmt/format.h>

#include <array>
#include <thread>

#include "app/startup/Startup.h"
#include "autoplay/MatchInspection.h"
#include "network/ClientSocketModule.h"

namespace {

// Not a std::exception, so that no script takes it for a failure of its own and plays on.
struct CalledOff {};

Traffic TrafficSoFar() {
    const Ref<ClientSocketModule> connection = ClientSocketModule::Existing();
    return connection ? connection->TrafficSoFar() : Traffic{};
}

// Nothing is awaited if the client has no connection or another one than the turn is about. On the
// same port, 200 bytes received of 300 delivered means waiting on, and a closed connection is
// awaited until the client has dropped it too.
bool HasArrived(const Turn& turn) {
    const Traffic traffic = TrafficSoFar();
    if (traffic.localPort == 0 || traffic.localPort != turn.connection) return true;
    return !turn.isClosed && traffic.bytesReceived >= turn.bytesDelivered;
}

}  // namespace

bool Guest::Run(int index, const PartyOptions& options, const std::string& dataFolder,
                const std::string& serverDatabase, Channel& channel, const Script& script) {
    Guest guest(index, options, dataFolder, serverDatabase, channel);
    std::string state;
    try {
        // The first turn brings the server's port, which Start needs.
        guest.AwaitTurn();
        guest.Start();
        script(guest);
        return true;
    } catch (const std::exception& error) {
        state = fmt::format("FAILED: {}", error.what());
    } catch (const CalledOff&) {
        state = "was stopped";
    }
    // There is no client if the stop came before Start or in the middle of Restart.
    if (guest.client_) {
        state += "\n" + MatchInspection::Describe();
        guest.client_->Screenshot("failure");
    }
    channel.Send(Request{Request::Kind::Failure}, fmt::format("{} {}", guest.nickname, state));
    return false;
}

std::string Guest::NicknameOf(int index) {
    constexpr std::array kNames{"Ada", "Ben", "Cleo", "Dirk", "Eva", "Finn", "Gina", "Hugo"};
    return kNames.at(index);
}

Guest::Guest(int index, const PartyOptions& options, const std::string& dataFolder, std::string serverDatabase,
             Channel& channel)
    : index(index),
      nickname(NicknameOf(index)),
      serverDatabase(std::move(serverDatabase)),
      channel_(channel),
      machine_(options.machines.at(index)),
      options_(options.client) {
    constexpr int kSeedsPerParty = 1000;
    // Party seed 7 gives guest 2 the seed 7002, so guests differ and neighbouring parties share no
    // seeds.
    options_.engine.seed = options.seed * kSeedsPerParty + index;
    options_.engine.dataFolder = dataFolder;
    options_.screenshotPrefix += nickname + "-";
    // The client's own printing is turned off in favour of lines that bear the nickname.
    if (!std::exchange(options_.printLog, false)) return;
    options_.onLog = [name = nickname, also = options_.onLog](Log::Level level, std::string_view line) {
        fmt::print("{}: {}\n", name, line);
        if (also) also(level, line);
    };
}

void Guest::Start() {
    Client& client = client_.emplace(options_);
    client.afterFrame = [this] { KeepPace(); };
    menus_.emplace(client.hand, [&client] { client.Step(); });
    Startup::BeginGame(fmt::format("127.0.0.1:{}", turn_.serverPort));
}

void Guest::Meet() {
    // The new count goes out with the next EndTurn, and the party answers with the lowest count
    // among those still playing.
    ++meetings_;
    while (turn_.meetings < meetings_) client_->Step();
}

void Guest::Count(std::string_view what) {
    channel_.Send(Request{Request::Kind::Count}, what);
}

void Guest::Restart() {
    // The menus use the client's hand, so they must go first.
    menus_.reset();
    client_.reset();
    options_.screenshotPrefix += "again-";
    EndTurn();
    Start();
}

void Guest::Freeze(float seconds) {
    // Only whole turns pass, so this may end somewhat later than asked.
    for (const std::int64_t end = turn_.now + Time::FramesFor(seconds); turn_.now < end;) EndTurn();
}

void Guest::Pause(float seconds) {
    Application::SetPaused(true);
    Freeze(seconds);
    Application::SetPaused(false);
}

void Guest::CutConnection(float seconds, bool serverNotices) {
    channel_.Send(Request{serverNotices ? Request::Kind::Cut : Request::Kind::CutUnnoticed, seconds});
    EndTurn();
}

void Guest::KillServer(float seconds, const std::vector<std::string>& changedSettings) {
    channel_.Send(Request{Request::Kind::KillServer, seconds}, fmt::format("{}", fmt::join(changedSettings, "\n")));
    EndTurn();
}

void Guest::ReceiveFromServer(ByteView bytes) {
    channel_.Send(Request{Request::Kind::Inject}, std::string(bytes.begin(), bytes.end()));
    EndTurn();
}

void Guest::KeepPace() {
    if (machine_.framesPerPicture > 0 && client_->Frames() % machine_.framesPerPicture == 0) client_->Draw();
    // A loop, because a slow machine's turn can hold no frame at all: half speed makes 0 of a turn
    // of 1.
    for (--turn_.frames; turn_.frames <= 0;) EndTurn();
    if (afterFrame) afterFrame();
}

void Guest::EndTurn() {
    // Written out before blocking, so that this guest's lines do not turn up long after the others
    // have played on.
    std::fflush(stdout);
    channel_.Send(Request{.traffic = TrafficSoFar(), .meetings = meetings_});
    AwaitTurn();
}

void Guest::AwaitTurn() {
    if (!channel_.Receive(turn_) || turn_.isCalledOff) throw CalledOff{};
    // The client's receive thread needs a moment to file what has been delivered.
    while (!HasArrived(turn_)) std::this_thread::sleep_for(std::chrono::microseconds(20));
}
