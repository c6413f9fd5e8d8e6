/*
 * Plays training matches without a server and checks the rules of the game: laying out items,
 * aiming, scoring, armageddon and the hazard of each map. The tests write rounds, item places and
 * random values straight into the match data, or start a phase by hand, and so reach a late round
 * without playing the earlier ones. Tile indices run row by row on a board nine tiles wide, with
 * 40 in the centre.
 */
#include <gmock/gmock.h>

#include "arena/camera/CameraMovement.h"
#include "engine/scene/Scenes.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/ui/Palette.h"
#include "game/MatchTest.h"
#include "match/Playfield.h"
#include "match/Zarn_GamePlayData.h"
#include "match/phases/ItemSetup.h"
#include "match/phases/SelectBehaviour.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

namespace {

using Define::MapType;
using Define::Phase;
using testing::ElementsAre;

class TrainingTest : public MatchTest {
protected:
    void StartWithRobots(MapType map, RobotType robot = RobotType::Zarn) {
        StartTraining(map, robot);
        PlaceRobots();
    }

    void Aim(BehaviourType behaviour) {
        GameController::instance->CurrentPhase().As<SelectBehaviour>()->SelectBehaviourDoneCallbackForModule(behaviour);
        RunUntil(Phase::SelectRange);
    }

    // One call stands for the set-up of one round and moves the round on by one. An index of 0
    // names no tile.
    void SetUpItems(int vpIdx, int repairIdx, int moduleIdx) {
        Data().vpIdx = vpIdx;
        Data().repairIdx = repairIdx;
        Data().moduleIdx = moduleIdx;
        GameController::instance->ChangePhase<ItemSetup>(true);
        RunUntil(Phase::ItemSetup);
        RunUntil(Phase::PlaceRobot);
    }

    // Accepts a pointer to a member as well as a lambda, since std::invoke handles both.
    template <class Test>
    static std::vector<int> TilesWhere(Test test) {
        std::vector<int> indices;
        for (const Ref<Zarn_Tile>& tile : Playfield::Tiles()) {
            if (std::invoke(test, *tile)) indices.push_back(tile->tileIndex);
        }
        return indices;
    }

    // The tiles that blink red at any time during this round's sudden death.
    std::set<int> StruckTiles(int round, const std::vector<int>& randomValues) {
        // Round and sudden death are set directly, and no orders are given, so what blinks comes
        // from the hazard and not from a robot's behaviour.
        Data().round = round;
        Data().isOnSuddenDeath = true;
        BeginOrders({}, randomValues);
        std::set<int> struck;
        // The tiles are sampled each time the condition is tested, because a blink may be over
        // before the phase ends.
        RunUntil("the hazard", [&] {
            for (const int index : TilesWhere(&Zarn_Tile::blinkOn)) struck.insert(index);
            return CurrentPhase() == Phase::ResolutionTurn;
        });
        return struck;
    }
};

TEST_F(TrainingTest, TheMapsFavouredRobotStartsWithItsCard) {
    StartWithRobots(MapType::Rome, RobotType::Rirorar);
    for (int player = 1; player <= 4; ++player) {
        // The card goes to whoever has that robot, computer players included, and to nobody else.
        EXPECT_EQ(Robot(player)->moduleCardExcutor->IsHaveModuleCard(Card::DODGE),
                  Seat(player)->robotType == RobotType::Rirorar);
    }
    EXPECT_FALSE(Robot(1)->moduleCardExcutor->curEquipedCards[0]->isNeedReturnToDeck);
}

TEST_F(TrainingTest, TheLocalRobotWearsTheSkinTheHangarEquipped) {
    // A place beyond the robot's list of skins, as a damaged settings file may hold, is no skin of the player's.
    Settings::SetInt(SettingKey::Skin(RobotType::Zarn), static_cast<int>(SkinType::Christmas));
    StartWithRobots(MapType::Tokyo, RobotType::Zarn);
    EXPECT_EQ(Seat(1)->skinType, SkinType::Origin);
}

TEST_F(TrainingTest, TheCoinCountStopsAtZeroUntilATileIsNamed) {
    StartTraining(MapType::Rome);
    EXPECT_EQ(Data().remainRoundCountToVpSetup, 4);
    SetUpItems(40, 0, 0);
    EXPECT_FALSE(Tile(40)->vpCoinInstance) << "not due yet";

    // The count goes from 4 to 3 in the call above, reaches 0 after three more and stays there for
    // the last two, because no tile is named.
    for (int round = 0; round < 5; ++round) SetUpItems(0, 0, 0);
    EXPECT_EQ(Data().remainRoundCountToVpSetup, 0);
    SetUpItems(40, 0, 0);
    EXPECT_TRUE(Tile(40)->vpCoinInstance);
    EXPECT_FALSE(Playfield::LocalRig()->isMoving) << "the flight to the coin ends first";

    SetUpItems(0, 0, 0);
    EXPECT_EQ(Data().remainRoundCountToVpSetup, 5) << "it rests while a coin lies there";
    EXPECT_FALSE(Data().isOnSuddenDeath);
    // From round 1, nine calls lead to round 10, where sudden death begins. The call before this
    // one was still round 9.
    SetUpItems(0, 0, 0);
    EXPECT_EQ(Data().round, 10);
    EXPECT_TRUE(Data().isOnSuddenDeath);
}

TEST_F(TrainingTest, ItemsKeepToTheirLimitsAndPickTheVoltageSpace) {
    StartTraining(MapType::Ruhrgebiet);
    // The fourth kit is one too many and is not laid out. Its index 31 still picks a voltage
    // space.
    for (const int kit : {39, 40, 41, 31}) SetUpItems(0, kit, 0);
    EXPECT_THAT(TilesWhere(&Zarn_Tile::isHaveRepairKit), ElementsAre(39, 40, 41));
    // Round 1 named no tiles; then 39, 40, 41 and 31 modulo 7 are the candidates 4, 5, 6 and 3.
    EXPECT_THAT(TilesWhere(&Zarn_Tile::isOnVoltage), ElementsAre(21, 33, 47, 51, 57));
}

TEST_F(TrainingTest, OffersDiagonalsOnlyToAttacksAndSteeredMoves) {
    const struct {
        BehaviourType behaviour;
        bool steers;
        std::size_t tiles;
    } cases[] = {{BehaviourType::Move, false, 16}, {BehaviourType::Attack, false, 28}, {BehaviourType::Move, true, 28}};

    StartWithRobots(MapType::TwinCity);
    Stand(1, 40);
    for (const auto& test : cases) {
        // The nozzle stays equipped from here on, so the case that needs it has to come last.
        if (test.steers) Equip(1, Card::STEERINGNOZZLE);
        Aim(test.behaviour);
        // From the centre there are four tiles in each of eight directions. The straight ones make
        // 16. The diagonals would add 16 more, but each ends in a corner, which is not offered, so
        // the sum is 28.
        EXPECT_EQ(TilesWhere(&Zarn_Tile::blinkOn).size(), test.tiles);
        // Removes what aiming left behind and goes back to the choice, so the next case starts
        // afresh.
        Data().behaviours.Clear();
        GameController::instance->ChangePhase<SelectBehaviour>(true);
        RunUntil(Phase::SelectBehaviour);
    }
}

TEST_F(TrainingTest, TheTouchedTileGivesDirectionAndRange) {
    StartWithRobots(MapType::TwinCity);
    Stand(1, 40);
    Aim(BehaviourType::Attack);
    // Tile 60 is two rows and two columns from 40, so the line runs over 50 and has range 2.
    Tile(60)->OnTouch();
    EXPECT_THAT(TilesWhere([](const Zarn_Tile& tile) { return tile.blinkColor == Palette::kRed; }),
                ElementsAre(50, 60));

    // Tile 59 is two rows but one column away, which is neither a straight line nor a diagonal.
    // Letting go there must not give an order.
    Tile(59)->OnTouchEnd();
    Step(60);
    EXPECT_EQ(CurrentPhase(), Phase::SelectRange) << "that tile was not on offer";

    Tile(60)->OnTouchEnd();
    RunUntil(Phase::Simulation);
    EXPECT_EQ(Data().behaviours.Count(), 4);
    EXPECT_EQ(Data().behaviours.Find(1)->behaviourPoints, 2);
    EXPECT_LT(Angle(Data().behaviours.Find(1)->direction, kForward + kRight), 1);
}

TEST_F(TrainingTest, AfterATimeOutTheCameraIsThePlayersAgain) {
    StartWithRobots(MapType::Rome);
    Aim(BehaviourType::Move);
    EXPECT_FALSE(Playfield::LocalRig()->IsEnabled());
    // Ends the time in the middle of aiming, while the camera is taken from the player. The order
    // becomes one without a behaviour, and the camera has to be handed back.
    Zarn_GMUI::S->SetTickTimer(0);
    RunUntil(Phase::Simulation);
    EXPECT_EQ(Data().behaviours.Find(1)->behaviourType, BehaviourType::None);
    EXPECT_TRUE(Playfield::LocalRig()->IsEnabled());
    EXPECT_FALSE(Playfield::LocalRig()->isMoving);
}

TEST_F(TrainingTest, APauseChangesNothing) {
    StartWithRobots(MapType::Rome);
    Tile(40)->SetModule(Card::EMP);
    Application::SetPaused(true);
    Application::SetPaused(false);
    // Online the same pause would give up the round and wait for a snapshot. With no server to
    // send one, the phase, the items and the popups must stay as they are.
    Step(5);
    EXPECT_EQ(CurrentPhase(), Phase::SelectBehaviour);
    EXPECT_TRUE(Tile(40)->moduleInstance);
    EXPECT_TRUE(Managers::UI().GetPopupStack().empty());
    Aim(BehaviourType::Move);
}

TEST_F(TrainingTest, ThreePointsEndTheMatchAfterTheBehaviourUnlessItIsEndless) {
    StartWithRobots(MapType::Rome);
    Seat(1)->SetVictoryPoint(3);
    Data().isEndlessGame = true;
    PlayOrders({{1, kForward, BehaviourType::Attack, 1}});
    PlaceRobots();
    EXPECT_EQ(Data().round, 2);

    // The three points are still there, so the match can now end after the first behaviour. Robot
    // 2's move is second and must not be carried out.
    Data().isEndlessGame = false;
    const Ref<Zarn_Tile> before = Robot(2)->Tile();
    PlayOrders({{1, kForward, BehaviourType::Attack, 1}, {2, kRight, BehaviourType::Move, 2}});
    EXPECT_EQ(CurrentPhase(), Phase::GameOver);
    RunUntil("the banner", [] { return Zarn_GamePlayData::S->rank != 0; });
    EXPECT_EQ(Robot(2)->Tile(), before) << "the later behaviour is not played";
    RunUntil("the result", [] { return Scenes::ActiveName() == "ResultScene"; });
    EXPECT_EQ(Zarn_GamePlayData::S->rank, 1);
}

TEST_F(TrainingTest, AKillScoresByWhoTheVictimIs) {
    const struct {
        PlayerType victim;
        int victimPoints;
        bool hasDummyGear;
        int gained;
        int victimKeeps;
    } cases[] = {
        {PlayerType::AI, 0, false, 0, 0},
        {PlayerType::AI, 2, false, 1, 1},
        {PlayerType::PLAYER, 2, false, 1, 2},
        {PlayerType::PLAYER, 2, true, 0, 2},
    };
    StartWithRobots(MapType::Rome);
    // A computer player loses the point that the killer gains, and gives none if it has none. A
    // human keeps its points even though the killer gains one. The dummy gear denies the gain.
    for (const auto& test : cases) {
        Seat(1)->SetVictoryPoint(0);
        Seat(2)->SetPlayerType(test.victim);
        Seat(2)->SetVictoryPoint(test.victimPoints);
        Robot(2)->addOnsMgr->isDummyGearOn = test.hasDummyGear;
        // Reports the kill directly, so robot 2 stays on the board for the next case.
        Seat(1)->OnKillRobot(Robot(2));
        EXPECT_EQ(Seat(1)->vp, test.gained);
        EXPECT_EQ(Seat(2)->vp, test.victimKeeps);
    }
    EXPECT_EQ(Zarn_GamePlayData::S->kill, 2);

    // The tutorial gives a point for any computer player, and counts no kill.
    Settings::SetInt(SettingKey::kTutorialDone, 0);
    Seat(1)->SetVictoryPoint(0);
    Seat(2)->SetPlayerType(PlayerType::AI);
    Seat(2)->SetVictoryPoint(0);
    Robot(2)->addOnsMgr->isDummyGearOn = false;
    Seat(1)->OnKillRobot(Robot(2));
    EXPECT_EQ(Seat(1)->vp, 1);
    EXPECT_EQ(Zarn_GamePlayData::S->kill, 2);
}

TEST_F(TrainingTest, ArmageddonStrikesAfterEachBehaviourUntilItsCardIsSpent) {
    StartWithRobots(MapType::Rome);
    Equip(1, Card::AMARGEDDON);
    Stand(1, 49);
    Stand(4, 50);
    Stand(2, 40);
    // An order without a behaviour still takes its turn, so four idle players give armageddon four
    // strikes.
    const std::vector<Zarn_RobotBehavior> idle = {{0, kZero, BehaviourType::None, 1},
                                                  {0, kZero, BehaviourType::None, 2},
                                                  {0, kZero, BehaviourType::None, 3},
                                                  {0, kZero, BehaviourType::None, 4}};
    // One value goes to each strike. Tile 31 is directly beside robot 2 on tile 40, while 20 is
    // two rows and two columns away.
    PlayOrders(idle, {20, 31, 20, 20});
    EXPECT_EQ(Data().AmargeddonCount, 4);
    EXPECT_EQ(Robot(2)->HitCount(), 1) << "only the second strike was near";

    PlaceRobots();
    // Four more strikes bring the total to eight. The card is then gone and nobody is recorded as
    // the one who plays it.
    PlayOrders(idle, {20, 20, 20, 20});
    EXPECT_FALSE(Robot(1)->moduleCardExcutor->IsHaveModuleCard(Card::AMARGEDDON));
    EXPECT_EQ(Data().AmargeddonPlayer, 0);
}

TEST_F(TrainingTest, TheBallistaHasThirteenLanes) {
    StartWithRobots(MapType::Rome);
    // With thirteen lanes, value 13 wraps round to the first one, which is the second row of the
    // board. Value 12 is the last lane, the column through tile 6.
    EXPECT_THAT(StruckTiles(10, {13, 0, 0, 0}), ElementsAre(9, 10, 11, 12, 13, 14, 15, 16, 17));
    EXPECT_THAT(StruckTiles(11, {12, 0, 0, 0}), ElementsAre(6, 15, 24, 33, 42, 51, 60, 69, 78));
}

TEST_F(TrainingTest, TheSatelliteAimsByTheValueThatTheFirstOnePicks) {
    StartWithRobots(MapType::Tokyo);
    Stand(2, 41);
    // The remainder of 6 by 4 is 2, and the value at place 2, counted from 0, is 40. The strike
    // covers the nine tiles around it, including robot 2's.
    EXPECT_THAT(StruckTiles(10, {6, 20, 40, 60}), ElementsAre(30, 31, 32, 39, 40, 41, 48, 49, 50));
    EXPECT_EQ(Robot(2)->HitCount(), 1);
}

TEST_F(TrainingTest, ThePitMonsterTakesItsNeighbour) {
    StartWithRobots(MapType::TwinCity);
    Stand(2, 30);
    // Pit 34 is in robot 2's row but four columns away, so the robot has to live through this
    // round. The next value wakes a pit beside it.
    StruckTiles(10, {8, 0, 0, 0});
    EXPECT_TRUE(Robot(2)) << "pit 34 is far away";
    StruckTiles(11, {7, 0, 0, 0});
    EXPECT_FALSE(Robot(2));
}

TEST_F(TrainingTest, TheFloorCollapsesInRoundsTenAndThirteen) {
    StartWithRobots(MapType::Ruhrgebiet);
    StruckTiles(10, {40, 40, 40, 40});
    EXPECT_EQ(Tile(4)->tileType, TileType::pits);
    EXPECT_FALSE(Robot(1)) << "it stood on its start tile";
    EXPECT_THAT(Seat(1)->startingTiles, ElementsAre(Tile(12), Tile(13), Tile(14)));

    // Round 12 lies between the two collapses, so tile 13, which goes with the second, must still
    // be there.
    StruckTiles(12, {40, 40, 40, 40});
    EXPECT_NE(Tile(13)->tileType, TileType::pits);
    StruckTiles(13, {40, 40, 40, 40});
    EXPECT_EQ(Tile(13)->tileType, TileType::pits);
    // Player 2 starts at the side of the board. After two collapses its start tiles lie in the
    // third column, two columns in from the edge.
    EXPECT_THAT(Seat(2)->startingTiles, ElementsAre(Tile(47), Tile(38), Tile(29)));
}

}  // namespace
