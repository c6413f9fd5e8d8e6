// A running engine with the game's run-long services, whose connection leads to `server`. A child that Bind has missed
// and an unknown translation key fail the test, unless the test takes them from their manager.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "game/FakeServer.h"
#include "support/EngineTest.h"
#include "wire/FrameWriter.h"

// Keeps the log's lines while it lives. One at a time.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    // The lines that hold this text.
    int Count(std::string_view text) const;

private:
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
};

class GameTest : public EngineTest {
protected:
    static constexpr const char* kToken = "secret-token";

    explicit GameTest(const EngineOptions& options = DefaultOptions());
    ~GameTest() override;

    // The constructor does this; call it again after Restart.
    void StartServices();
    // Loads the skins and pool sizes, as the title scene does.
    void LoadStartupData();
    // As services::SignIn, with kToken.
    void SignIn(const UserData& user = {"Tester", 5, 1000, 100, 1, 0});

    // Runs the handler of a message from the server at once, without the socket and the wait queue.
    template <class... Fields>
    void Deliver(EPacketType type, const Fields&... fields) {
        Deliver(MakeFrame(type, fields...));
    }
    static void Deliver(const Bytes& frame);

    static Ref<Zarn_PlayerData> Player() { return Zarn_PlayerData::instance; }

    FakeServer server;
};
