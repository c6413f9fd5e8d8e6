/*
 * Support for the server tests: clients that record what the server sends them, and a fixture that
 * builds the server on first use. Frames arrive through a callback, pass the order check and wait
 * in an inbox; Take() moves them to the batch that Read(), Fields() and Balances() search. Server,
 * clients and clock belong to the fixture, so a test changes settings before its first connection.
 */
#include "ServerTest.h"

#include <set>
#include <utility>

#include "server/core/Log.h"

namespace {

// Messages that start with an order number, counted up through a match.
const std::set<int> kNumbered = {3, 5, 28, 35, 36, 37, 38, 39, 40, 41, 42, 43, 48, 49, 64};
// Messages without a number that may still arrive during a match.
const std::set<int> kDirect = {2, 4, 21, 22, 23, 24, 26, 33, 45, 46, 47, 53, 55};

}  // namespace

int TypeOf(const Bytes& frame) {
    return static_cast<int>(FrameReader(frame).Type());
}

Ints ReadInts(FrameReader& frame, int count) {
    Ints values(count);
    for (int& value : values) value = frame.Int();
    return values;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the unique ending over the six X, so it needs a string that it can change.
    std::string name = std::filesystem::temp_directory_path() / "zarn-server-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path = name;
}

Client::Client(GameServer& server)
    : server_(server), connection_(server.Connect([this](ByteView frame) {
          // The frame is copied because later reads outlast the callback. The lambda keeps this,
          // so a Client must not move while connected.
          CheckOrder(inbox_.emplace_back(frame.begin(), frame.end()));
          NoteRoom(FrameReader(frame));
      })) {}

void Client::CheckOrder(const Bytes& frame) {
    const int type = TypeOf(frame);
    if (type == 31 || type == 5) {
        isInMatch_ = true;
        // A match starts counting at 0. After a reconnection the number is unknown until the next
        // 46 names it.
        nextNumber_ = type == 31 ? std::optional(0) : std::nullopt;
    } else if (type == 4 || type == 47) {
        isInMatch_ = false;
    } else if (type == 46) {
        const int next = FrameReader(frame).Int();
        EXPECT_EQ(next, nextNumber_.value_or(next));
        nextNumber_ = next;
    } else if (kNumbered.contains(type)) {
        // Leaves the function on failure, before the empty optional would be read below.
        ASSERT_TRUE(isInMatch_ && nextNumber_) << "numbered message " << type << " outside a match";
        EXPECT_EQ(FrameReader(frame).OrderNumber(), (*nextNumber_)++) << "message " << type;
    } else {
        EXPECT_TRUE(!isInMatch_ || kDirect.contains(type)) << "message " << type << " during a match";
    }
}

void Client::NoteRoom(FrameReader frame) {
    if (frame.Type() == EPacketType::CreateWaitingRoom) lastRoom_ = ReadInts(frame, 2)[1];
    if (frame.Type() != EPacketType::InviteWaitingRoom) return;
    frame.Text();
    frame.Text();
    lastRoom_ = frame.Int();
}

Ints Client::Take() {
    taken_ = std::exchange(inbox_, {});
    Ints types;
    for (const Bytes& frame : taken_) types.push_back(TypeOf(frame));
    return types;
}

FrameReader Client::Read(int type) const {
    // Backwards, so the newest message of a type wins.
    for (auto frame = taken_.rbegin(); frame != taken_.rend(); ++frame) {
        if (TypeOf(*frame) != type) continue;
        FrameReader reader(*frame);
        if (kNumbered.contains(type)) reader.OrderNumber();
        return reader;
    }
    throw std::runtime_error("message " + std::to_string(type) + " has not come");
}

Ints Client::Fields(int type, int count) const {
    FrameReader frame = Read(type);
    return ReadInts(frame, count);
}

Ints Client::Balances() {
    Send(83);
    // Drops whatever else was waiting in the inbox.
    Take();
    return {Read(53).Int(), Read(54).Int(), Read(55).Int()};
}

ServerTest::ServerTest() {
    Log::SetLevel(Log::Level::Off);
    settings.seed = 1;
    settings.startingGrant = {.gold = 500, .diamond = 50, .battery = 5};
}

GameServer& ServerTest::Server() {
    if (!server_) server_.emplace(settings, databaseFile, clock);
    return *server_;
}

void ServerTest::Restart() {
    // The server holds callbacks into the clients and goes first. References to clients from
    // before the restart are invalid afterwards.
    server_.reset();
    clients_.clear();
}

Client& ServerTest::SignUp(const std::string& nickname) {
    Client& client = Connect();
    // The token follows from the nickname, which lets SignIn() find the account again.
    client.Send(9, "token-" + nickname, nickname, kClientTime.PlusSeconds(clock.elapsed.count()));
    EXPECT_THAT(client.Take(), ElementsAre(10));
    return client;
}

Client& ServerTest::SignIn(const std::string& nickname) {
    Client& client = Connect();
    client.Send(6, "token-" + nickname, kClientTime.PlusSeconds(clock.elapsed.count()));
    EXPECT_THAT(client.Take(), ElementsAre(7));
    return client;
}

void ServerTest::Wait(Seconds time) {
    clock.elapsed += time;
    Server().Update();
}

void ServerTest::Befriend(Client& one, const std::string& oneName, Client& other, const std::string& otherName) {
    one.Send(80, otherName);
    other.Send(81, oneName, 1);
    one.Take();
    other.Take();
}
