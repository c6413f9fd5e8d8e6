// A server with no sockets, a clock that is moved by hand, and clients that write their frames by message number.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <list>

#include "ManualClock.h"
#include "server/host/GameServer.h"

using namespace server;
using testing::ElementsAre;
using testing::IsEmpty;

using Ints = std::vector<int>;

inline const std::filesystem::path kContent = ZARN_SOURCE_DIR "/content";
// What every client's own clock shows when a test begins.
constexpr DateTime kClientTime{2030, 5, 17, 9, 30, 0};

template <class... Fields>
Bytes Frame(int type, const Fields&... fields) {
    return MakeFrame(static_cast<EPacketType>(type), fields...);
}

int TypeOf(const Bytes& frame);
Ints ReadInts(FrameReader& frame, int count);

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

class Client {
public:
    explicit Client(GameServer& server);
    Client(const Client&) = delete;

    // False when the server closes the connection.
    bool SendBytes(ByteView bytes) { return server_.Receive(connection_, bytes); }
    template <class... Fields>
    void Send(int type, const Fields&... fields) {
        EXPECT_TRUE(SendBytes(Frame(type, fields...))) << "message " << type << " closed the connection";
    }
    void CutSocket() { server_.Disconnect(connection_); }

    // The types of what has come since the last call. Until the next call, the operations below read these frames.
    Ints Take();
    FrameReader Read(int type) const;
    // The first fields of the last frame of that type, without the order number of a numbered one.
    Ints Fields(int type, int count) const;
    // Enters the lobby, and gives gold, diamonds and batteries.
    Ints Balances();
    // That it has made or been invited to.
    int LastRoom() const { return lastRoom_; }

private:
    // Fails the test on a gap in the order numbers, and on a frame that a match cannot take.
    void CheckOrder(const Bytes& frame);
    void NoteRoom(FrameReader frame);

    GameServer& server_;
    ConnectionId connection_;
    std::vector<Bytes> inbox_;
    std::vector<Bytes> taken_;
    int lastRoom_ = 0;
    bool isInMatch_ = false;
    // Not known after a reconnection.
    std::optional<int> nextNumber_;
};

class ServerTest : public testing::Test {
protected:
    ServerTest();

    // Starts on the first use, so a test can change the settings before.
    GameServer& Server();
    void Restart();
    Client& Connect() { return clients_.emplace_back(Server()); }
    // With the token "token-" + nickname, and with everything so far taken.
    Client& SignUp(const std::string& nickname);
    Client& SignIn(const std::string& nickname);
    void Wait(Seconds time);
    static void Befriend(Client& one, const std::string& oneName, Client& other, const std::string& otherName);

    Settings settings = Settings::Load(kContent / Settings::kFile);
    std::string databaseFile = ":memory:";
    ManualClock clock;

private:
    std::optional<GameServer> server_;
    std::list<Client> clients_;
};
