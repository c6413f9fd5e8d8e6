/*
 * Plays online rounds with the test as server and looks both at the client's state and at the
 * frames it files. The tests cover a normal round up to the result, time-outs, the passing on of
 * the host's role, and pauses or reconnections after which a snapshot restores the match. They
 * usually begin with SetUpMatch and OpenBehaviourChoice. PlayersFiled reports what was sent since
 * the last look, so the order of the checks within a test matters.
 */
#include <gmock/gmock.h>

#include "arena/Walls.h"
#include "arena/camera/CameraMovement.h"
#include "frontend/popups/ShellPopups.h"
#include "match/OnlineMatchTest.h"
#include "match/Playfield.h"
#include "match/Zarn_GamePlayData.h"
#include "match/phases/SelectBehaviour.h"
#include "network/CommunicationInfo.h"
#include "network/CommunicationWaitQueue.h"
#include "presentation/Zarn_ResultSceneManager.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_TimeBomb.h"

namespace {

using Define::MapType;
using Define::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

// Fading out and loading another scene take less.
constexpr int kFramesToLeaveAScene = 180;

class OnlineRoundTest : public OnlineMatchTest {
protected:
    // Makes the choice through the phase's own callback, as a button would. The current phase must
    // be SelectBehaviour when this is called.
    void Aim(BehaviourType behaviour) {
        GameController::instance->CurrentPhase().As<SelectBehaviour>()->SelectBehaviourDoneCallbackForModule(behaviour);
        RunUntil(Phase::SelectRange);
    }

    static bool IsBlocked() { return static_cast<bool>(Managers::UI().GetPopupUI<ReconnectWaitBlock_Popup>()); }

    // The places in the wall list count from 0, the same numbering that the wall patterns use.
    static std::vector<int> SunkWalls() {
        std::vector<int> sunk;
        const auto& walls = Zarn_ArenaSetter::S->tokyoHologramWalls;
        for (int i = 0; i < std::ssize(walls); ++i) {
            if (!walls[i]->isShowing) sunk.push_back(i);
        }
        return sunk;
    }
};

TEST_F(OnlineRoundTest, PlaysARoundToGameOver) {
    SetUpMatch(MapType::Rome);
    EXPECT_EQ(Player()->batteryCount, 4);
    OpenBehaviourChoice();
    // Gives the report at the end of the turn one tile to list.
    Tile(40)->SetRepairKit();
    const int start = Robot(kMe)->Tile()->tileIndex;
    Aim(BehaviourType::Move);
    // The tile one column to the right, so the order delivered for the local player below is a
    // move of one tile along x.
    Tile(start + 1)->OnTouchEnd();
    EXPECT_THAT(PlayersFiled(Message::BehaviorOrderPacket), ElementsAre(kMe));

    // The players come in the order 3, 1, 2, 4, numbered from 0. The local choice was made before
    // any of these arrived, so a placeholder that kept its place would put player 2 first.
    DeliverOrder(3, 0, 0, "(0.0, 0.0, 0.0)", BehaviourType::None);
    DeliverOrder(1, 1, 1, "(0.7, 0.0, 0.7)", BehaviourType::Attack);
    DeliverOrder(kMe, 2, 1, "(1.0, 0.0, 0.0)", BehaviourType::Move);
    DeliverOrder(4, 3, 0, "(0.0, 0.0, 0.0)", BehaviourType::None);
    std::vector<int> filed;
    for (const Zarn_RobotBehavior& order : Data().behaviours.InFilingOrder()) filed.push_back(order.playerNumber);
    EXPECT_THAT(filed, ElementsAre(3, 1, kMe, 4)) << "our placeholder must not keep its place";

    // The client sends this once all four orders are in, and then waits for the four random
    // values.
    Await(Message::BehaviorOrderCompletionPacket);
    Deliver(Message::BehaviorOrderCompletionPacket, 0, 40, 41, 42, 43);
    Await(Message::SimulationCompletionPacket);
    EXPECT_EQ(Robot(kMe)->Tile()->tileIndex, start + 1);
    Deliver(Message::SimulationCompletionPacket, 0);

    const Bytes report = Await(Message::TotalTurnOverPacket);
    FrameReader fields(report);
    // Braces guarantee that the six reads happen from left to right. As arguments of a function
    // call they could run in any order and mix up the fields.
    const std::vector<int> head{fields.Int(), fields.Int(), fields.Int(), fields.Int(), fields.Int(), fields.Int()};
    EXPECT_THAT(head, ElementsAre(1, 0, 0, 4, 1, 40)) << "round, armageddon, rounds to the coin, and one tile";

    Deliver(Message::GameOverPacket, 0, 3, 75, 30);
    // A second result that names another winner must change nothing. The rank stays 2 because
    // player 3 won, and the experience is that of one result.
    Deliver(Message::GameOverPacket, 0, kMe, 75, 30);
    RunUntil("the banner", [] { return Zarn_GamePlayData::S->rank != 0; });
    EXPECT_EQ(Zarn_GamePlayData::S->rank, 2);
    EXPECT_EQ(Player()->exp, 30);
    EXPECT_FALSE(CommunicationInfo::IsBoardGamePlaying);

    // During a round a pause would lead to WaitSync and the blocking popup. After the game is over
    // there is nothing to synchronize, so the phase has to stay.
    PauseAndResume();
    EXPECT_EQ(CurrentPhase(), Phase::GameOver);
    EXPECT_TRUE(CommunicationInfo::IsMobileActive);
    EXPECT_FALSE(IsBlocked());

    // The answer to a reconnection from here on, since the server has no match for us any more.
    const auto isResultShown = [] { return static_cast<bool>(Scenes::FindFirst<Zarn_ResultSceneManager>()); };
    Deliver(Message::MoveLobbyPacket);
    RunUntil("the result", isResultShown);
    // The same message once more, with the result already on screen. The wait is longer than a
    // change of scene takes, so a wrong move to the lobby would have shown by then.
    Deliver(Message::MoveLobbyPacket);
    Step(kFramesToLeaveAScene);
    EXPECT_TRUE(isResultShown());
}

TEST_F(OnlineRoundTest, TimeOutsFileForTheLocalPlayerOnly) {
    SetUpMatch(MapType::Rome);
    OpenPlacement();
    // Nobody has placed a robot yet, but the client files a placement for its own player and
    // leaves the others to the host.
    RunOutTimer();
    EXPECT_THAT(PlayersFiled(Message::CharacterPositionPacket), ElementsAre(kMe));

    // A repeated request must not count as the last one.
    for (const int player : {1, 1, 3, 4}) DeliverPlacement(player);
    Step(10);
    // No robot appears until all four placements are known. Four have arrived, but two of them
    // were player 1's.
    EXPECT_FALSE(Robot(1));
    DeliverPlacement(kMe);
    Await(Message::CharacterPositionSettingCompletionPacket);
    Deliver(Message::CharacterPositionSettingCompletionPacket, 0);
    RunUntil(Phase::SelectBehaviour);

    RunOutTimer();
    EXPECT_THAT(PlayersFiled(Message::BehaviorOrderPacket), ElementsAre(kMe));
    // None of the four orders has a behaviour, so there is no range to choose and the client goes
    // straight on to ask for the random values.
    for (int player = 1; player <= 4; ++player) DeliverOrder(player, player, 0, "(0.0, 0.0, 0.0)", BehaviourType::None);
    Await(Message::BehaviorOrderCompletionPacket);
    EXPECT_EQ(CurrentPhase(), Phase::SelectBehaviour) << "the range phase is skipped";
}

TEST_F(OnlineRoundTest, TheHostsRolePassesToTheLowestNumberedHumanPresent) {
    SetUpMatch(MapType::Rome);
    // With the list reversed, taking the first human in it would pick the wrong player. The choice
    // has to go by number.
    std::ranges::reverse(Zarn_PlayerManager::S->curPlayerList);
    Deliver(Message::MobileUnActivePacket, 0, 1);
    // The same absence is reported twice, and the host and the count are checked after the repeat.
    Deliver(Message::MobileUnActivePacket, 0, 1);
    EXPECT_TRUE(Seat(kMe)->IsHost());
    EXPECT_EQ(Zarn_PlayerManager::S->activatedPlayersCnt, 2);

    // With player 2 gone and player 1 away, player 3 is the one human left. Player 4 is a computer
    // player and cannot be the host.
    Zarn_PlayerManager::S->PlayerExit(kMe, false);
    EXPECT_TRUE(Seat(3)->IsHost()) << "player 1 is still away";
}

TEST_F(OnlineRoundTest, AHostFilesThePlacementsThatLeaversOwe) {
    SetUpMatch(MapType::Rome);
    OpenPlacement();
    EXPECT_THAT(PlayersFiled(Message::CharacterPositionPacket), IsEmpty());
    // The host leaves and the local player takes over. It now owes the placements of the leaver
    // and of the computer player, but not that of player 3, who is still there.
    Deliver(Message::PlayerExitPacket, 1, true);
    EXPECT_THAT(PlayersFiled(Message::CharacterPositionPacket), ElementsAre(1, 4));
    // Being away counts like leaving here. Players 1 and 4 are not filed for a second time.
    Deliver(Message::MobileUnActivePacket, 0, 3);
    EXPECT_THAT(PlayersFiled(Message::CharacterPositionPacket), ElementsAre(3));
}

TEST_F(OnlineRoundTest, AHostFilesTheOrdersThatLeaversOwe) {
    SetUpMatch(MapType::Rome);
    OpenBehaviourChoice();
    RunOutTimer();
    // Player 1's order arrives before that player leaves, so the new host has just the computer
    // player's order to file.
    DeliverOrder(1, 0, 0, "(0.0, 0.0, 0.0)", BehaviourType::None);
    EXPECT_THAT(PlayersFiled(Message::BehaviorOrderPacket), ElementsAre(kMe));

    Deliver(Message::PlayerExitPacket, 1, false);
    EXPECT_THAT(PlayersFiled(Message::BehaviorOrderPacket), ElementsAre(4)) << "player 1 had ordered";
    // Returns the order that the client filed for player 4, as the server would. When player 3
    // leaves, that is then the one order still owed.
    DeliverOrder(4, 1, 0, "(0.0, 0.0, 0.0)", BehaviourType::None);
    Deliver(Message::PlayerExitPacket, 3, false);
    EXPECT_THAT(PlayersFiled(Message::BehaviorOrderPacket), ElementsAre(3));
}

TEST_F(OnlineRoundTest, APauseGivesUpTheRoundUntilASnapshotRebuildsIt) {
    SetUpMatch(MapType::Rome);
    OpenBehaviourChoice();
    // The snapshot below gives player 3 no card, so this one has to be gone after it is applied.
    Equip(3, Card::EMP);
    Deliver(Message::MobileUnActivePacket, 0, 3);
    Aim(BehaviourType::Attack);
    Step(10);
    // These frames reach the client before the pause and belong to the round that it is about to
    // give up.
    Deliver(Message::BehaviorOrderCompletionPacket, 0, 40, 40, 40, 40);
    Deliver(ServerSnapshot().TilesFrame());
    PauseAndResume();
    // What was in the wait queue at the pause is handled after it.
    Deliver(ServerSnapshot().RestFrame());
    Deliver(Message::SimulationCompletionPacket, 0);
    Step(10);

    // Tiles from before the pause and the rest from after it must not be joined into a snapshot.
    // The client keeps waiting for a complete new one.
    EXPECT_EQ(CurrentPhase(), Phase::WaitSync);
    EXPECT_TRUE(IsBlocked());
    EXPECT_EQ(Zarn_GMUI::S->tickTimer, 99);
    // The pause came while a range was being chosen. The camera and the blinking tiles must not be
    // left in that state.
    EXPECT_FALSE(Playfield::LocalRig()->isMoving);
    EXPECT_TRUE(Playfield::LocalRig()->IsEnabled());
    EXPECT_TRUE(Zarn_ArenaSetter::S->IsAllTileBlinkOff());
    // Each Await discards the frames before the one it finds, so these three lines also check the
    // order: first the order, then the absence, then the return.
    Await(Message::BehaviorOrderPacket);
    Await(Message::MobileUnActivePacket);
    Await(Message::MobileActivePacket);

    ServerSnapshot snapshot;
    snapshot.nextOrderNumber = 57;
    snapshot.round = 4;
    snapshot.armageddonCount = 3;
    snapshot.armageddonPlayer = 1;
    snapshot.robots[0].slot1Module = Card::AMARGEDDON;
    snapshot.robots[1].hitCount = 2;
    snapshot.players[2].numOfhasVP = 2;
    // Player 4 is dead and so has an empty entry among the robots. No robot may be built from it.
    snapshot.players[3].isRobotAlive = false;
    snapshot.robots[3] = {};
    snapshot.tiles[40] = {.tileIdx = 40, .isHaveTimeBomb = true, .timeBombOwnerPlayerNumber = 3, .timeBombCount = 2};
    Synchronize(snapshot);

    EXPECT_EQ(Robot(kMe)->Tile(), Tile(39));
    EXPECT_EQ(Robot(kMe)->HitCount(), 2);
    EXPECT_EQ(Seat(3)->vp, 2);
    EXPECT_FALSE(Robot(3)->moduleCardExcutor->IsHaveModuleCard(Card::EMP));
    EXPECT_FALSE(Robot(4));
    EXPECT_FALSE(Zarn_GamePlayData::S->IsRobotEverDied(4)) << "a destruction that the pause hid still counts";
    EXPECT_EQ(Tile(40)->timebombInstance->count, 2);
    EXPECT_EQ(Data().AmargeddonCount, 3);
    EXPECT_EQ(Data().AmargeddonPlayer, 1);
    EXPECT_EQ(Zarn_PlayerManager::S->GetCurrentNumberOfActive(), 4) << "until the server says who is away now";
    // The queue goes on from the number in the snapshot, so later frames are matched to the
    // server's count.
    EXPECT_EQ(CommunicationWaitQueue::Instance().Order(), 57);
    EXPECT_FALSE(IsBlocked());
    Await(Message::TotalTurnOverPacket);
    Await(Message::FieldReadyCompletionPacket);

    OpenBehaviourChoice();
    // The snapshot was of round 4, and setting up the next items opens round 5, without any order
    // from the round that was given up.
    EXPECT_EQ(Data().round, 5);
    EXPECT_EQ(Data().behaviours.Count(), 0);
}

// A player who is alone gets the last snapshot back at once, while the round's blows may still be falling.
class InterruptedRoundTest : public OnlineRoundTest, public testing::WithParamInterface<MapType> {};

TEST_P(InterruptedRoundTest, EndsAsTheSnapshotSaysWheneverThePauseComes) {
    ServerSnapshot snapshot;
    // The round played after this snapshot is the tenth, so the map's hazard is at work in it too.
    snapshot.round = 9;
    snapshot.armageddonCount = 2;
    snapshot.armageddonPlayer = 3;
    snapshot.robots[0].tileIdx = 30;
    snapshot.robots[1].hitCount = 2;
    snapshot.robots[2].slot1Module = Card::AMARGEDDON;
    snapshot.tiles[42] = {.tileIdx = 42, .isHaveTimeBomb = true, .timeBombOwnerPlayerNumber = 1, .timeBombCount = 1};
    SetUpMatch(GetParam());
    Synchronize(snapshot);

    // The pauses come after 1, 24, 47 and so on frames, spread over the whole round. The loop ends
    // with the first try in which the round got to its end before the pause.
    constexpr int kFramesBetweenTries = 23;
    bool wasCutShort = true;
    for (int frames = 1; wasCutShort; frames += kFramesBetweenTries) {
        // The snapshot has put all four robots back, so no placement is delivered and each try
        // starts from the same position.
        OpenBehaviourChoice();
        // Value 55 wakes the pit beside player 1, and sends the ballista down the middle row.
        BeginOrders({{1, kForward, BehaviourType::Attack, 1}, {2, kLeft, BehaviourType::Move, 4}}, {55, 58, 40, 40});
        const auto isOver = [] {
            return CurrentPhase() == Phase::SuddenDeath && GameController::instance->CurrentPhase()->phaseDone;
        };
        for (int frame = 0; frame < frames && !isOver(); ++frame) Step();
        wasCutShort = !isOver();

        SCOPED_TRACE(fmt::format("paused after {} frames, in {}", frames, EnumName(CurrentPhase())));
        PauseAndResume();
        Synchronize(snapshot);
        // Leaves time for blows from the interrupted round to land, which would change the hit
        // counts, points or tiles checked below.
        Step(3 * Time::kFramesPerSecond);
        for (const RobotData& robot : snapshot.robots) {
            ASSERT_TRUE(Robot(robot.ownerPlayerNumber));
            ASSERT_EQ(Robot(robot.ownerPlayerNumber)->Tile()->tileIndex, robot.tileIdx);
            ASSERT_EQ(Robot(robot.ownerPlayerNumber)->HitCount(), robot.hitCount);
            ASSERT_EQ(Seat(robot.ownerPlayerNumber)->vp, 0);
            // On Ruhrgebiet the floor falls in round 10. The snapshot is of round 9, so the start
            // tiles have to be whole again.
            ASSERT_NE(Seat(robot.ownerPlayerNumber)->startingTiles[1]->tileType, TileType::pits);
        }
        ASSERT_EQ(Data().AmargeddonCount, 2);
        ASSERT_TRUE(Tile(42)->timebombInstance);
        ASSERT_TRUE(Zarn_ArenaSetter::S->IsAllTileBlinkOff());
        ASSERT_FALSE(Playfield::LocalRig()->isMoving);
    }
}

// The map's name becomes part of the test's name, so a failure shows which map it was.
INSTANTIATE_TEST_SUITE_P(OnEachMap, InterruptedRoundTest,
                         testing::Values(MapType::TwinCity, MapType::Rome, MapType::Ruhrgebiet, MapType::Tokyo),
                         [](const auto& test) { return EnumName(test.param); });

TEST_F(OnlineRoundTest, TheSetUpFinishesBeforeAPauseTakesEffect) {
    // SetUpMatch would wait until the arena is ready, but the pause has to come while it is still
    // being built.
    AnnounceMatch(MapType::Ruhrgebiet);
    RunUntil(Phase::ArenaSetup);
    Step(10);
    PauseAndResume();
    EXPECT_EQ(CurrentPhase(), Phase::ArenaSetup);
    RunUntil(Phase::WaitSync);

    ServerSnapshot snapshot;
    // By round 13 both collapses are due, though this client has seen neither. Tile 4 belongs to
    // the first and tile 13 to the second.
    snapshot.round = 13;
    snapshot.tiles[13] = {.tileIdx = 13, .isHaveTimeBomb = true, .timeBombOwnerPlayerNumber = 1, .timeBombCount = 1};
    Synchronize(snapshot);
    EXPECT_EQ(Robot(4)->Tile(), Tile(41));
    EXPECT_EQ(Tile(4)->tileType, TileType::pits) << "the first collapse was missed too";
    EXPECT_EQ(Tile(13)->tileType, TileType::pits);
    EXPECT_TRUE(Tile(13)->timebombInstance);
    // Two rows have fallen, so player 1 now starts in the third, which runs from tile 18 to 26.
    EXPECT_THAT(Seat(1)->startingTiles, ElementsAre(Tile(21), Tile(22), Tile(23)));
    EXPECT_TRUE(Data().isOnSuddenDeath);
}

TEST_F(OnlineRoundTest, AfterAReconnectionTheSnapshotGivesTheOrderNumberAndTheWalls) {
    SetUpMatch(MapType::Tokyo);
    OpenBehaviourChoice();
    const auto& patterns = Zarn_ArenaSetter::S->tokyoHologramWallDisappearPartterns;
    // Each call stands for a return to the running match. The order number depends on the round,
    // so a value left over from the previous call would be noticed.
    const auto reconnectAfter = [this](int round) {
        Zarn_PlayerData::NeedReConnection = true;
        Deliver(Message::ReconnectBattlingRoomPacket, 0);
        EXPECT_EQ(CurrentPhase(), Phase::WaitSync);
        ServerSnapshot snapshot;
        snapshot.round = round;
        snapshot.nextOrderNumber = 100 + round;
        Synchronize(snapshot);
        EXPECT_EQ(CommunicationWaitQueue::Instance().Order(), 100 + round);
    };

    // Round 3 shows pattern 1, round 4 has all walls up, and round 5, opened below, shows pattern
    // 2. The remainder wraps round to the start if the list has just two patterns.
    reconnectAfter(3);
    EXPECT_THAT(SunkWalls(), testing::UnorderedElementsAreArray(patterns[1]->disappearWallNumbers));
    reconnectAfter(4);
    EXPECT_THAT(SunkWalls(), IsEmpty());
    OpenBehaviourChoice();
    Step(10);
    EXPECT_THAT(SunkWalls(), testing::UnorderedElementsAreArray(patterns[2 % patterns.size()]->disappearWallNumbers));
}

TEST_F(OnlineRoundTest, ASnapshotFromBeforeAReconnectionIsNotAnswered) {
    SetUpMatch(MapType::Rome);
    Zarn_PlayerData::NeedReConnection = true;
    Synchronize(ServerSnapshot());
    // SetUpMatch has already taken the first such frame, so one found here would be an answer to
    // the old snapshot.
    EXPECT_THAT(server.DrainTypes(), testing::Not(testing::Contains(Message::FieldReadyCompletionPacket)));
}

TEST_F(OnlineRoundTest, LeavingWhileAwayDoesNotLeaveTheConnectionDeaf) {
    SetUpMatch(MapType::Rome);
    PauseAndResume();
    // The client counts as away until a snapshot comes. Leaving the match must end that state, as
    // no snapshot will follow.
    EXPECT_FALSE(CommunicationInfo::IsMobileActive);
    Zarn_GMUI::S->OnClickPlayerExitBtn();
    Await(Message::PlayerExitPacket);
    EXPECT_TRUE(CommunicationInfo::IsMobileActive);
    EXPECT_FALSE(CommunicationInfo::IsBoardGamePlaying);
}

}  // namespace
