// The rules that a picture of the board does not show.
#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/PoolManager.h"
#include "foundation/options/LocalSettings.h"
#include "match/Hazards.h"
#include "match/RobotSpawning.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_GamePlayData.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/BattleTest.h"
#include "robots/RobotSkin.h"
#include "robots/fsm/DeathStates.h"
#include "wire/FrameReader.h"
#include "wire/ItemIds.h"

namespace {

using Define::Phase;
using DeathType = DeadState::DeathType;

class RobotTest : public BattleTest {
protected:
    // The order's members are range, direction, type and player, while this helper takes the
    // player first.
    static Zarn_RobotBehavior Move(int player, int range, const Vector3& direction = kRight) {
        return {range, direction, BehaviourType::Move, player};
    }

    // Hands the order over without waiting for its outcome.
    static void Start(const Zarn_RobotBehavior& order) {
        const Ref<Zarn_Robot> robot = Seat(order.playerNumber)->GetRobot();
        // There is one current pusher, so after two calls in a row the later robot holds that
        // place.
        SimulationObserver::Instance->currentPusher = robot;
        robot->pushType = order.behaviourType == BehaviourType::Move ? PushType::Pusher : PushType::PushedCandidate;
        // The order goes straight to the robot's state machine and not through Data().behaviours
        // as in Play. A test can therefore step in while the order is being carried out.
        robot->fsm->behavior = order;
    }

    DeathType AwaitDeath(Ref<Zarn_Robot> robot) {
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(robot->fsm->currentState.As<DeadState>()); }));
        // Read while the robot is still in its dead state; after Rest it is gone from the board.
        const DeathType cause = DeadState::CauseOfDeath(*robot->fsm);
        EXPECT_TRUE(Rest());
        return cause;
    }
};

// Each row is judged by the real decision, for a robot on tile 38 that another has run into from the left.
TEST_F(RobotTest, PushTable) {
    using enum PushType;
    // What is special about a row: a dead opponent, an ANCHOR on either side, or a wall behind one
    // of the two.
    enum Twist { kNone, kOtherIsDead, kOwnAnchor, kOthersAnchor, kBlocked, kOtherIsBlocked };
    const struct {
        PushType own, other;
        Twist twist;
        bool isKnockedBack;
    } rows[] = {
        {PushedCandidate, Pusher, kOtherIsDead, false},
        {PushedCandidate, Pusher, kBlocked, false},
        {PushedCandidate, Pusher, kOwnAnchor, false},
        {PushedCandidate, Pusher, kNone, true},
        {Pushed, Pusher, kOtherIsBlocked, true},
        {Pusher, PushedCandidate, kOtherIsBlocked, true},
        {Pushed, PushedCandidate, kNone, false},
        {Pushed, PushedCandidate, kOthersAnchor, true},
        {Pushed, Pushed, kNone, false},
        {Pushed, Pusher, kNone, false},
        {Pushed, Immune, kNone, true},
        {Pusher, PushedCandidate, kNone, false},
        {Pusher, PushedCandidate, kOthersAnchor, true},
        {Pusher, Pushed, kNone, true},
        {Pusher, Immune, kNone, true},
        {Pusher, Pusher, kNone, false},
        {Immune, Pusher, kNone, false},
        {Immune, Immune, kOtherIsBlocked, false},
    };
    OpenFloor({". . .|.", ". . . .", ". .|. ."});
    // The decision is the first transition in the state's data, so reordering that data changes
    // what this test judges.
    const auto decision = Content::Load<StateBase>("data/States/CollideWithRobotState")->transitions.front().decision;
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        ClearBoard();
        // The wall is on the right of tile 47, where it stops the robot from being pushed on, and
        // on the left of tile 29, where it stops the other from being thrown back.
        const int tile = row.twist == kBlocked ? 47 : row.twist == kOtherIsBlocked ? 29 : 38;
        const Ref<Zarn_Robot> robot = Place(1, tile);
        // Placed far away first and moved next to the robot afterwards, so that no real collision
        // happens while Place lets frames pass. From here to the decision no frame runs.
        const Ref<Zarn_Robot> other = Place(2, 60);
        other->sceneObject->SetPosition(robot->Position() + kLeft * 0.9F);
        robot->pushType = row.own;
        other->pushType = row.other;
        other->fsm->isDead = row.twist == kOtherIsDead;
        if (row.twist == kOwnAnchor) Give(robot, Card::ANCHOR);
        if (row.twist == kOthersAnchor) Give(other, Card::ANCHOR);
        robot->fsm->collisionData = other->GetCollisionData();

        EXPECT_EQ(decision->Decision(*robot->fsm), row.isKnockedBack);
        EXPECT_EQ(robot->fsm->knockbackInfor.has_value(), row.isKnockedBack);
        // The first call uses the collision up, even when it decides against a knockback.
        EXPECT_FALSE(decision->Decision(*robot->fsm)) << "a collision is judged once";
        // The robot's own ANCHOR is spent by the judgement, so nothing of it is left here, while
        // the other robot keeps its ANCHOR.
        EXPECT_EQ(StateOf(1), "0");
        EXPECT_EQ(StateOf(2), row.twist == kOthersAnchor ? "0+ANCHOR" : "0");
    }
}

// It marks the robot while it falls, and then it would hang over an empty tile.
TEST_F(RobotTest, TheTagOfAFallingRobotGoesWhenTheFallEnds) {
    // The pit is on tile 38, one step to the right of the robot.
    OpenFloor({". . O . ."});
    Hold(Phase::Simulation);
    const Ref<Zarn_Robot> robot = Place(1, 37);
    Start(Move(1, 1));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(robot->fsm->currentState.As<FallState>()); }));
    EXPECT_TRUE(Ui::IsShown(robot->panel->tag));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(robot->fsm->currentState.As<DeadState>()); }));
    EXPECT_FALSE(Ui::IsShown(robot->panel->tag));
    EXPECT_TRUE(Rest());
}

// The pit is on tile 38 and the mark "!" stands between tiles 40 and 41, where it wounds a robot
// that runs into it. The seats are reused, since a robot can be placed again once the last one is
// destroyed.
TEST_F(RobotTest, CauseOfDeathFollowsThePhaseAndTheLastAttacker) {
    OpenFloor({". . O . .!. ."});
    Hold(Phase::Simulation);
    Ref<Zarn_Robot> robot = Place(1, 37);
    Start(Move(1, 1));
    EXPECT_EQ(AwaitDeath(robot), DeathType::FallSelf);

    robot = Place(1, 37);
    Place(2, 36);
    // Robot 2 runs into robot 1 on tile 37 and pushes it into the pit, so the same fall now has an
    // opponent behind it.
    Start(Move(2, 1));
    EXPECT_EQ(AwaitDeath(robot), DeathType::KilledByOpponent);

    robot = Place(1, 40);
    // Two hits are one short of fatal, so running into the edge of tile 40 is enough, and the
    // robot has itself to blame.
    robot->SetHitCount(2);
    Start(Move(1, 1));
    EXPECT_EQ(AwaitDeath(robot), DeathType::KillSelf);

    for (const Phase phase : {Phase::ResolutionTurn, Phase::SuddenDeath}) {
        Hold(phase);
        robot = Place(1, 40);
        Seat(1)->vp = 1;
        // The damage comes from player 0, which is nobody, and is the same in both phases. Only
        // the phase decides the cause, and whether the seat loses its point: it does in sudden
        // death and keeps it in the resolution turn.
        robot->GetDamage({0, 5, CameraShakeType::None, Card::NONE});
        EXPECT_EQ(AwaitDeath(robot), phase == Phase::SuddenDeath ? DeathType::SuddenDeath : DeathType::Trap);
        EXPECT_EQ(StateOf(1), phase == Phase::SuddenDeath ? "x" : "x+vp");
    }
}

// Whatever destroyed it: a fall of its own and a trap that no player set count as much as an opponent's blow.
TEST_F(RobotTest, AWinnerWhoseRobotWasDestroyedHasNotWonWithoutDying) {
    static constexpr int kWonWithoutDying = 2000014;
    const auto hasWonWithoutDying = [this](int player) {
        // Frames sent earlier are thrown away first, so that what follows comes from this report
        // alone.
        server.Drain();
        Zarn_GamePlayData::S->ReportVictory(player);
        std::vector<int> achievements;
        for (const Bytes& frame : server.Drain()) {
            if (FrameReader(frame).Type() == EPacketType::AchievementProgressPacket)
                achievements.push_back(FrameReader(frame).Int());
        }
        // A repeated message fails as well as a missing one.
        return std::ranges::count(achievements, kWonWithoutDying) == 1;
    };
    OpenFloor({". . O . ."});
    Hold(Phase::Simulation);
    // This robot comes to no harm. Its success at the end shows that the two refusals are not just
    // the result of nothing being sent.
    Place(3, 45);
    Ref<Zarn_Robot> robot = Place(1, 37);
    Start(Move(1, 1));
    AwaitDeath(robot);
    EXPECT_FALSE(hasWonWithoutDying(1)) << "fell";

    Hold(Phase::ResolutionTurn);
    robot = Place(2, 40);
    // Attacker 0 stands for no player, as with a trap.
    robot->GetDamage({0, Zarn_Robot::kFatalHits, CameraShakeType::None, Card::NONE});
    AwaitDeath(robot);
    EXPECT_FALSE(hasWonWithoutDying(2)) << "taken by a trap";
    EXPECT_TRUE(hasWonWithoutDying(3));
}

// Two hits from one attacker leave the robot alive with 2, and the two attackers together make 4,
// which is fatal, so both must count. Player 3 gets the point whichever blow is dealt first. The
// attackers have no robots on the board, hence the "x" for all three seats.
TEST_F(RobotTest, HitsOfOneFrameAllCountAndTheKillerDoesNotDependOnTheirOrder) {
    OpenFloor();
    for (const auto& attackers : {std::array{2, 3}, std::array{3, 2}}) {
        ClearBoard();
        const Ref<Zarn_Robot> robot = Place(1, 40);
        for (const int attacker : attackers) robot->GetDamage({attacker, 2, CameraShakeType::Timebomb, Card::NONE});
        // Damage must mark the robot as busy at once. Otherwise a wait for rest could end before
        // the death is carried out.
        EXPECT_FALSE(SimulationObserver::Instance->IsAllRobotBehaviourFlagOff());
        ASSERT_TRUE(Rest());
        EXPECT_EQ(StateOf(1) + StateOf(2) + StateOf(3), "xxx+vp");
    }
}

TEST_F(RobotTest, EndOfRoundGivesTheCoinAndTheShock) {
    OpenMap(MapType::Ruhrgebiet);
    // Takes the first plate of the map, which must have at least one, because the result is used
    // without a check.
    const Ref<Zarn_Tile> plate = *std::ranges::find(Board().tileObjList, TileType::voltageSpace, &Zarn_Tile::tileType);
    const Ref<Zarn_Robot> shocked = Place(1, plate->tileIndex);
    Place(2, 50);
    plate->SetVoltage();
    Tile(50)->SetVictoryPoint();
    // No robot stands on tile 49, so its coin must go to nobody; robot 2 gets just the one from
    // tile 50.
    Tile(49)->SetVictoryPoint();

    ASSERT_TRUE(Resolve());
    EXPECT_EQ(StateOf(1) + " " + StateOf(2), "1 0+vp");
    EXPECT_EQ(Board().numOfSetOnVoltageSpace, 0);
    // The shock is nobody's attack and must not leave a player behind as the last attacker.
    EXPECT_EQ(shocked->lastAttackPlayer, 0) << "whoever pushes it into a pit next round gets the point";
}

// The robot stands in turn on the tiles around 20, where this monster strikes. Pulled in, it dies
// and loses one of its two points, which gives "x+vp"; behind a wall it keeps both.
TEST_F(RobotTest, PitMonsterPullsItsNeighbourInUnlessAWallIsBetween) {
    OpenMap(MapType::TwinCity);
    Hold(Phase::SuddenDeath);
    for (const Ref<Zarn_Tile>& tile : TilesAround(Tile(20))) {
        SCOPED_TRACE(tile->tileIndex);
        ClearBoard();
        const Ref<Zarn_Robot> robot = Place(1, tile->tileIndex);
        Seat(1)->vp = 2;
        // Asked before the monster wakes, while the robot is still there, and in the direction of
        // the pull.
        const bool isOpen = Board().IsCanMoveNextTile(robot->Position(), Tile(20)->Position() - tile->Position());
        // The operator runs Settle after the monster has finished, and skips it when that wait
        // fails.
        ASSERT_TRUE(RunToEnd(Hazards::WakePitMonster(1)) && RunToEnd(Hazards::Settle()));
        EXPECT_EQ(StateOf(1), isOpen ? "x+vp" : "0+vp+vp");
        EXPECT_EQ(Flaw(), "");
    }
}

// Tiles 37, 40 and 43 lie in one row, 49 in the next. Robots 1 and 2 take a hit, the computer's no
// less than the player's. Robot 4 is protected and keeps its SHIELD card, so the states join to
// "1", "1", "0" and "0+SHIELD".
TEST_F(RobotTest, BallistaWoundsEveryRobotInItsLane) {
    OpenMap(MapType::Rome);
    Hold(Phase::SuddenDeath);
    Seat(2)->playerType = PlayerType::AI;
    Place(1, 37);
    Place(2, 40);
    Place(3, 49);
    Give(Place(4, 43), Card::SHIELD);
    ASSERT_TRUE(RunToEnd(Hazards::FireBallista(3)) && RunToEnd(Hazards::Settle()));
    EXPECT_EQ(StateOf(1) + StateOf(2) + StateOf(3) + StateOf(4), "1100+SHIELD");
}

// Tiles 4 and 36 are at the edge and go with the first collapse, while 13 lies one row further in
// and stays.
TEST_F(RobotTest, RobotsFallTogetherWithTheFloorEachAtItsOwnScale) {
    OpenMap(MapType::Ruhrgebiet);
    Hold(Phase::SuddenDeath);
    const Ref<Zarn_Robot> small = Place(1, 4);
    const Ref<Zarn_Robot> large = Place(2, 36);
    Place(3, 13);
    large->sceneObject->SetLocalScale(Vector3(2));
    // Not awaited, because the sizes have to be read in the middle of the fall.
    GameController::instance->StartRoutine(Hazards::CollapseFloor(Hazards::Collapse::First));
    ASSERT_TRUE(StepUntil([&] { return small->fsm->isDead && large->fsm->isDead; }));
    Step(2);
    // Two frames into the fall both have begun to shrink, the large one from 2 and the small one
    // from 1. If the fall set a size without regard to the robot's own, the large one would drop
    // below 1.5 at once.
    EXPECT_LT(small->sceneObject->LocalScale().x, 1);
    EXPECT_GT(large->sceneObject->LocalScale().x, 1.5F);
    ASSERT_TRUE(Rest());
    EXPECT_EQ(StateOf(1) + StateOf(2) + StateOf(3), "xx0");
}

// Around tile 40 the strike covers 30 to 32, 39 to 41 and 48 to 50. Tile 50 is a corner of it and
// 42 lies just outside. Robot 1 dies of its third hit, and no seat shows a point for it.
TEST_F(RobotTest, SatelliteStrikesThreeByThreeAndCreditsNobody) {
    OpenMap(MapType::Tokyo);
    Hold(Phase::SuddenDeath);
    Place(1, 40)->SetHitCount(2);
    Place(2, 50);
    Place(3, 42);
    ASSERT_TRUE(RunToEnd(Hazards::FireSatellite(Tile(40))) && RunToEnd(Hazards::Settle()));
    EXPECT_EQ(StateOf(1) + StateOf(2) + StateOf(3), "x10");
}

// The wall stands between tiles 38 and 39, so the same order fails first and succeeds once the
// walls are gone.
TEST_F(RobotTest, HologramWallBlocksOnlyWhileItStands) {
    OpenMap(MapType::Tokyo);
    const Ref<Zarn_Robot> robot = Place(1, 38);
    ASSERT_TRUE(Play({Move(1, 1)}));
    EXPECT_EQ(robot->Tile()->tileIndex, 38);
    Board().DisappearWalls();
    // Gives the walls two seconds to disappear before the next round.
    Step(2 * Time::kFramesPerSecond);
    ASSERT_TRUE(Play({Move(1, 1)}));
    EXPECT_EQ(robot->Tile()->tileIndex, 39);
}

TEST_F(RobotTest, ProjectilesFinishWhenTheirThrowerIsGone) {
    OpenFloor();
    for (const Card card : {Card::GRENADES, Card::TIMEBOMB}) {
        ClearBoard();
        const Ref<Zarn_Robot> thrower = Place(1, 36);
        Place(2, 38);
        Place(3, 40);
        Give(thrower, card);
        // The throw goes four tiles, from 36 to 40, and passes over robot 2 on 38, which must stay
        // unharmed. Start is used because Play would not return before the projectile has landed.
        Start({4, kRight, BehaviourType::Attack, 1});
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindFirst<Zarn_Projectile>()); }));
        thrower->ForcedKillRobot();
        Step(2 * Time::kFramesPerSecond);
        // A grenade deals its two hits and a time bomb sticks to its target although the thrower
        // no longer exists.
        EXPECT_EQ(StateOf(2) + " " + StateOf(3), card == Card::GRENADES ? "0 2" : "0 0+ticking");
    }
}

// A bomb with count 1 and owner 2 goes off in a round without orders and returns to its pool. The
// next throw gets the same object, which must have forgotten its old count, owner and place.
TEST_F(RobotTest, BombComesOutOfThePoolFresh) {
    OpenFloor();
    const Ref<Zarn_TimeBomb> used = MakeBomb(2, 1, Tile(40)->Position());
    Tile(40)->SetTimeBomb(used);
    ASSERT_TRUE(Play({}));
    EXPECT_FALSE(Tile(40)->isHavetimeBomb);

    const Ref<Zarn_Robot> thrower = Place(1, 36);
    Give(thrower, Card::TIMEBOMB);
    ASSERT_TRUE(Play({{2, kRight, BehaviourType::Attack, 1}}));
    // If the pool gave out another object, the checks on count and owner would prove nothing,
    // hence ASSERT.
    ASSERT_EQ(Tile(38)->timebombInstance, used) << "and did not stick to the robot that it flew from";
    EXPECT_EQ(used->count, 2);
    EXPECT_EQ(used->ownerPlayerNumber, 1);
}

TEST_F(RobotTest, SparksFollowTheHitCount) {
    OpenFloor();
    const Ref<Zarn_Robot> robot = Place(1, 40);
    // Spells the sparks as two digits: "10" is the first spark, "02" the second, "00" none.
    const auto sparks = [&] { return fmt::format("{}{}", robot->spark1 ? 1 : 0, robot->spark2 ? 2 : 0); };
    const struct {
        int hits;
        int stored;
        const char* shown;
    } steps[] = {{2, 2, "02"}, {1, 1, "10"}, {1, 1, "10"}, {5, 3, "00"}, {2, 2, "02"}, {-1, 0, "00"}, {1, 1, "10"}};
    for (const auto& [hits, stored, shown] : steps) {
        robot->SetHitCount(hits);
        EXPECT_EQ(robot->HitCount(), stored) << hits;
        EXPECT_EQ(sparks(), shown) << hits;
    }
    // Kept aside because the robot lets go of its first spark when the count rises to 2.
    const Ref<SceneObject> first = robot->spark1;
    robot->SetHitCount(2);
    EXPECT_FALSE(first->IsActive()) << "back in its pool";
}

// The effects are children of the robot and shrink with it when it falls into the pit on tile 37.
// Back in their pools they would keep that size, and the next robot would wear them too small.
TEST_F(RobotTest, SparksAndShieldThatShrankInAFallComeBackAtFullSize) {
    OpenFloor({". O"});
    const auto placeWithBoth = [this] {
        const Ref<Zarn_Robot> robot = Place(1, 36);
        robot->SetHitCount(1);
        Give(robot, Card::SHIELD);
        return robot;
    };
    placeWithBoth();
    ASSERT_TRUE(Play({Move(1, 1)}));
    const auto effects = placeWithBoth()->sceneObject->GetAllInChildren<Poolable>();
    // One spark for the single hit and one shield. With fewer, the loop below would check too
    // little.
    ASSERT_EQ(effects.size(), 2U);
    for (const Ref<Poolable>& effect : effects) {
        EXPECT_NEAR(effect->sceneObject->LocalScale().x, 1, 0.01F) << effect->sceneObject->name;
    }
}

// The wall is between tiles 36 and 37, directly in front of the robot, although the beam has a
// range of three.
TEST_F(RobotTest, BeamIsNotDrawnThroughAWallRightAhead) {
    OpenFloor({".|."});
    // Each seat has another robot, whose pose puts the beam's start before the wall or inside it.
    for (int player = 1; player <= Zarn_PlayerManager::kSeats; ++player) {
        ClearBoard();
        Give(Place(player, 36), Card::POWERBEAM);
        Start({3, kRight, BehaviourType::Attack, player});
        ASSERT_TRUE(StepUntil([] { return !Scenes::FindAllTagged("PowerbeamModule").empty(); }));
        // The second point is the beam's end. It is compared on the ground plane, so the height at
        // which the robot fires does not matter.
        const Vector3 end = Scenes::FindFirst<LineRenderer>()->points.at(1);
        EXPECT_LT(Distance(WithY(end, 0), Tile(36)->Position()), 1.5F) << "player " << player;
        ASSERT_TRUE(Rest());
    }
}

// On its way from 36 the robot picks the card up on tile 37 and reaches robot 2 on 38 in the same
// round. The card must not act yet, so robot 2 has no hit and the card is still held. In the next
// round it is used up and robot 2 takes one.
TEST_F(RobotTest, CardsPickedUpOnTheWayWaitForTheNextRound) {
    OpenFloor();
    for (const Card card : {Card::SAWBLADE, Card::SHOCKWAVE}) {
        ClearBoard();
        Place(1, 36);
        Place(2, 38);
        Tile(37)->SetModule(card);
        ASSERT_TRUE(Play({Move(1, 2)}));
        EXPECT_EQ(StateOf(1) + " " + StateOf(2), "0+" + EnumName(card) + " 0");
        ASSERT_TRUE(Play({Move(1, 1)}));
        EXPECT_EQ(StateOf(1) + " " + StateOf(2), "0 1");
    }
}

// The card comes and goes within the simulation, before selection begins. The change to that phase
// must not arm a blade that the robot no longer has.
TEST_F(RobotTest, SawBladeLostBeforeItIsArmedStaysUnarmed) {
    OpenFloor();
    const Ref<Zarn_Robot> robot = Place(1, 36);
    Hold(Phase::Simulation);
    Give(robot, Card::SAWBLADE);
    robot->moduleCardExcutor->DestroyCardAll();
    Hold(Phase::SelectBehaviour);
    EXPECT_FALSE(robot->addOnsMgr->isHaveSawBlade);
}

TEST_F(RobotTest, SnapshotRecordRebuildsARobot) {
    OpenFloor();
    Hold(Phase::Synchronization);
    // No tile is given, because the record names it. The record is applied in the callback, when
    // the robot object exists.
    RobotSpawning::Spawn(Seat(1), nullptr).Then(Seat(1), [](Ref<SceneObject> object) {
        object->Get<Zarn_Robot>()->SynchronizationStart({.tileIdx = 50,
                                                         .ownerPlayerNumber = 1,
                                                         .slot2Module = Card::EMP,
                                                         .module2State = 1,
                                                         .hitCount = 2,
                                                         .lookDirection = "(-0.7, 0.0, 0.7)",
                                                         .isHaveTimeBomb = true,
                                                         .timeBombCount = 2,
                                                         .timeBombOwnerNumber = 3,
                                                         .shieldPoint = 1});
    });
    ASSERT_TRUE(Rest());

    const Ref<Zarn_Robot> robot = Seat(1)->GetRobot();
    // The text does not show shield points, the slot, or the bomb's count and owner, so these are
    // checked one by one below.
    EXPECT_EQ(StateOf(1), "2+EMP+ticking");
    EXPECT_EQ(robot->Tile()->tileIndex, 50);
    // The record fills slot 2 alone, which is index 1, so index 0 must stay empty.
    EXPECT_FALSE(robot->moduleCardExcutor->curEquipedCards[0]);
    EXPECT_EQ(robot->moduleCardExcutor->curEquipedCards[1]->activeType, Zarn_ModuleCardBase::kOn);
    EXPECT_EQ(robot->addOnsMgr->ShieldPoints(), 1);
    EXPECT_EQ(robot->timeBombInstance->count, 2);
    EXPECT_EQ(robot->timeBombInstance->ownerPlayerNumber, 3);
    // Angles ignore length, so the direction of 0.7 and 0.7 equals forward plus left.
    EXPECT_LT(Angle(robot->sceneObject->Forward(), kForward + kLeft), 0.1F);
    EXPECT_EQ(Flaw(), "");
}

TEST_F(RobotTest, ComputerChoosesItsOrder) {
    // The wall is between tiles 39 and 40. The two outer lines are plain floor and change nothing.
    OpenFloor({".", ". . . .|. . .", "."});
    const Ref<Zarn_Robot> robot = Place(1, 40);
    // Places the opponents, lets the robot decide, and removes them again for the next case. The
    // robot was placed first and stands at the front of the list, so taking from the back leaves
    // it. The answer is the kind of order and the tile it aims at; a move is measured over one
    // step.
    const auto choice = [&](const std::vector<int>& opponents) {
        for (int player = 2; const int tile : opponents) Place(player++, tile);
        Data().behaviours.Clear();
        Settings::SetInt(SettingKey::kTrainingMode, 1);
        robot->DetectRobot();
        while (Board().robotsInArena.size() > 1) Board().robotsInArena.back()->ForcedKillRobot();
        const Zarn_RobotBehavior& order = *Data().behaviours.Find(1);
        const int reach = order.behaviourType == BehaviourType::Move ? 1 : order.behaviourPoints;
        return fmt::format("{} {}", EnumName(order.behaviourType),
                           Board().GetTile(Tile(40), order.direction, reach)->tileIndex);
    };
    // One row ahead is nine tiles on, so 58 is two steps ahead and 41 is one step to the right.
    EXPECT_EQ(choice({58, 41}), "Attack 41") << "the nearer one";
    EXPECT_EQ(choice({58, 42}), "Attack 58") << "ahead wins a tie";
    // Tile 39 is behind the wall, 31 at its back, and 76 four steps ahead. With no target left it
    // moves ahead, to 40 + 9 = 49.
    EXPECT_EQ(choice({39, 31, 76}), "Move 49") << "behind a wall, behind its back, too far";
    // Turned by 135 degrees it faces halfway between right and back, so both are equally close to
    // its front.
    robot->sceneObject->SetRotation(Euler(0, 135, 0));
    EXPECT_EQ(choice({}), "Move 31") << "back wins against right";
    Tile(40)->SetVictoryPoint();
    // On a victory point, with no opponent about, it stays where it is.
    EXPECT_EQ(choice({}), "None 40");
}

// The pit is on tile 39, two steps to the right of robot 1, which turns round before it and comes
// back to 37. Robot 2 goes one row forward, from 16 to 25.
TEST_F(RobotTest, OlderComputerMoveKeepsTwoRobotsApart) {
    OpenFloor({". . . O"});
    AddContent("data/OlderMove.json", R"({"type": "KillbotMoveState", "transitions": [
        {"decision": {"type": "MoveDoneDecision"}, "trueState": "data/States/SettleState"}]})");
    const Ref<Zarn_Robot> first = Place(1, 37);
    const Ref<Zarn_Robot> second = Place(2, 16);
    Start(Move(1, 2));
    Start(Move(2, 1, kForward));
    // Forces the older state in place of the one that the order would lead to, so Start has to
    // come first to supply the order.
    for (const Ref<Zarn_Robot>& robot : {first, second})
        robot->fsm->ChangeState(Content::Load<StateBase>("data/OlderMove"));
    ASSERT_TRUE(Rest());
    EXPECT_EQ(first->Tile()->tileIndex, 37) << "turned round by the pit";
    EXPECT_EQ(second->Tile()->tileIndex, 25);
    EXPECT_EQ(Flaw(), "");
}

TEST_F(RobotTest, SkinCataloguesMatchTheShopsIds) {
    for (const RobotType type : kRobotTypes) {
        const auto skins = Content::Load<RobotSkinObject>("Assets/SkinDatas/" + EnumName(type) + "_SkinData");
        ASSERT_EQ(skins->RobotSkins.size(), ItemId::kSkinsPerRobot);
        for (int i = 0; const RobotSkin& skin : skins->RobotSkins) {
            EXPECT_EQ(skin.skinType, static_cast<SkinType>(i));
            // The index advances here, so the check against it above has to come first.
            EXPECT_EQ(skin.skinID, ItemId::kFirstSkins[static_cast<int>(type)] + i++);
            EXPECT_EQ(skins->GetPrefab(skin.skinType)->name, EnumName(type) + "_" + EnumName(skin.skinType));
        }
        // A skin that the robot does not have gives no prefab rather than another skin's.
        EXPECT_FALSE(skins->GetPrefab(SkinType::Christmas));
    }
}

}  // namespace
