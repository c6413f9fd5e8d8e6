/*
 * Checks which achievement numbers the match statistics send to the server, for the local player,
 * who is number 2. Each test feeds victories, hits, kills or card uses into the statistics and
 * reads back the reports. Reported empties the server's queue, so each check sees what was sent
 * since the one before.
 */
#include <gmock/gmock.h>

#include "game/GameTest.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "wire/FrameReader.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StatisticsTest : public GameTest {
protected:
    StatisticsTest() {
        SignIn();
        Build(R"({"components": {"Zarn_PlayerManager": {}}})")->Get<Zarn_PlayerManager>()->myPlayerNumber = 2;
    }

    // Reads the first number of every waiting frame without looking at its type, so nothing but
    // achievement reports may be in the queue.
    std::vector<int> Reported() {
        std::vector<int> achievements;
        for (const Bytes& frame : server.Drain()) achievements.push_back(FrameReader(frame).Int());
        return achievements;
    }

    // Members are initialized before the constructor's body runs, so the statistics exist before
    // the sign-in and before the player manager.
    const Ref<Zarn_GamePlayData> stats =
        Build(R"({"components": {"Zarn_GamePlayData": {}}})")->Get<Zarn_GamePlayData>();
};

// How a robot's own destruction counts is shown on the board, by the robots' tests.
TEST_F(StatisticsTest, AWinnerWhoDestroyedNobodyEarnsThatToo) {
    stats->ReportVictory(2);
    EXPECT_THAT(Reported(), ElementsAre(2000014, 2000013));

    // After one kill the same victory no longer brings 2000013.
    stats->RenewNumberOfRobotsKilledByPlayerInThisTurn(2, 3);
    stats->ReportVictory(2);
    EXPECT_THAT(Reported(), ElementsAre(2000014));
}

TEST_F(StatisticsTest, CountsKillsAndHitsPerTurnAndPerMatch) {
    for (const int victim : {1, 1, 3}) {
        stats->RenewOtherRobotsAttackedByRobotsOnThatTurn(2, victim, 1);
        stats->RenewNumberOfRobotsKilledByPlayerInThisTurn(2, victim);
    }
    EXPECT_THAT(Reported(), ElementsAre(2000021)) << "three kills, but only two players hit";

    // The new turn has a single hit, on player 4. Over the match there are now four kills and
    // three different victims: 1, 3 and 4.
    stats->ClearOtherRobotsAttackedByRobotsOnThisTurn();
    stats->RenewOtherRobotsAttackedByRobotsOnThatTurn(2, 4, 1);
    stats->RenewNumberOfRobotsKilledByPlayerInThisTurn(2, 4);
    EXPECT_THAT(Reported(), ElementsAre(2000012));
}

TEST_F(StatisticsTest, ReportsCardUses) {
    stats->UpdateUsedModuleCardCount(1, Card::EMP);
    // Four uses by the local player report nothing and the fifth does. Player 1's card above is
    // not counted for the local player.
    for (int use = 0; use < 4; ++use) stats->UpdateUsedModuleCardTypeCount(2, ModuleType::Attack);
    EXPECT_THAT(Reported(), IsEmpty());

    stats->UpdateUsedModuleCardCount(2, Card::EMP);
    stats->UpdateUsedModuleCardTypeCount(2, ModuleType::Attack);
    EXPECT_THAT(Reported(), ElementsAre(2000033, 2000017));
}

}  // namespace
