/*
 * Checks how batteries recharge on the client, one for every 2400 seconds up to five.
 * EnterLobbyWith builds a fresh charger, whose timer stands still until the server's stored start
 * arrives or a battery is spent. The tests then compare the count, the timer and the messages
 * sent, and the last one runs the timer alone.
 */
#include "shop/BatteryCharge.h"

#include <gmock/gmock.h>

#include "game/GameTest.h"

namespace {

using enum EPacketType;
using testing::ElementsAre;

class BatteryChargeTest : public GameTest {
protected:
    BatteryChargeTest() { SignIn(); }

    void EnterLobbyWith(int batteries) {
        // Lets one test enter repeatedly: the last charger goes before the next is built.
        if (charger) charger->sceneObject->Destroy();
        Step();
        Player()->batteryCount = batteries;
        charger = Build(R"({"components": {"BatteryCharge": {"delayPerChargeBattey": 2400}}})")->Get<BatteryCharge>();
        charger->Init();
        Step(2);
        server.Drain();
    }

    Ref<BatteryCharge> charger;
};

TEST_F(BatteryChargeTest, CatchesUpWithTheTimeSinceTheStoredStart) {
    // 3000 seconds are one period and 600 of the next, so one battery is added and 1800 seconds
    // are left. 9000 would pay for three, but only two fit.
    const auto ago = [](int seconds) { return DateTime::Now().PlusSeconds(-seconds); };
    const struct {
        const char* what;
        int held;
        DateTime start;
        int batteries;
        double secondsLeft;
    } cases[] = {
        {"part of the way", 1, ago(3000), 2, 1800},
        {"more than enough", 3, ago(9000), 5, 0},
        {"centuries", 0, {2, 1, 1}, 5, 0},
        {"a start in the future", 1, ago(-9000), 1, 2400},
        {"no start", 1, {}, 1, 2400},
        {"an impossible date", 1, {2020, 2, 30}, 1, 2400},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        EnterLobbyWith(each.held);
        EXPECT_FALSE(charger->timer.IsRun());
        Deliver(BatteryTimeResponsePacket, each.start);
        Step();
        EXPECT_EQ(Player()->batteryCount, each.batteries);
        // The tolerance covers the real time that passes after the cases are set up.
        EXPECT_NEAR(charger->timer.Seconds, each.secondsLeft, 60);
    }
}

TEST_F(BatteryChargeTest, RegistersOnlyTheFirstSpentBatteryAndStopsWhenFull) {
    EnterLobbyWith(5);
    Player()->OnPlayGame();
    Step();
    EXPECT_THAT(server.DrainTypes(), ElementsAre(BatteryPacket, BatteryTimeRegisterPacket));
    // The display runs a second ahead, so 2400 shows as 40:01 and 0.5 as 00:01.
    EXPECT_EQ(charger->timer.ToString(), "40:01");
    // The countdown is already running, so no second start is registered.
    Player()->OnPlayGame();
    EXPECT_THAT(server.DrainTypes(), ElementsAre(BatteryPacket));

    for (const int expected : {4, 5}) {
        charger->timer.SetTime(0.5);
        EXPECT_EQ(charger->timer.ToString(), "00:01");
        Step(40);
        EXPECT_EQ(Player()->batteryCount, expected);
        EXPECT_THAT(server.Drain(), ElementsAre(MakeFrame(BatteryPacket, 1)));
        // At four batteries the next period begins; at five the timer stops.
        EXPECT_EQ(charger->timer.IsRun(), expected < 5);
    }
}

TEST(BatteryChargeTimerTest, DoesNotDriftOverAPeriod) {
    BatteryCharge::BatteryChargeTimer timer;
    timer.SetTime(2400);
    // Adds up every frame of a whole period, where a small rounding error in each would show.
    for (int frame = 0; frame < 2400 * Time::kFramesPerSecond; ++frame) timer.Play();
    EXPECT_NEAR(timer.Seconds, 0, 0.1);
}

}  // namespace
