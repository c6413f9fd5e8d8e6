// The whole game from its title scene on, with a data folder of its own and the real server. A child that Bind has
// missed and an unknown translation key fail the test.
//
// With ZARN_TEST_SCREENSHOTS set to a folder, Look saves pictures there; ZARN_TEST_LANGUAGE and ZARN_TEST_HEIGHT (of a
// window 1280 wide) say how they should look.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "game/MenuWalk.h"
#include "server/host/TcpServer.h"
#include "support/EngineTest.h"

class MenuTest : public EngineTest {
protected:
    // Each is "path=value" in the server's settings.
    explicit MenuTest(const std::vector<std::string>& serverSettings = {});
    ~MenuTest() override;

    // Quits, and starts again at the title with the same data folder. The constructor has done so once.
    void StartGame();
    // Checks that every text on the screen is whole and legible.
    void Look(std::string_view name);

    static Ref<Zarn_PlayerData> Player() { return Zarn_PlayerData::instance; }
    std::string ServerDatabaseFile() const { return serverFolder.Path() + "/accounts.db"; }

    TempFolder serverFolder;
    server::TcpServer host;
    Hand hand{[this] { Step(); }};
    MenuWalk walk{hand, [this] { Step(); }};

private:
    static void ExpectNothingMissing();

    TempFolder dataFolder_;
};
