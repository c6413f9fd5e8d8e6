/*
 * Builds a complete match for the tests and drives it frame by frame. OpenMap and OpenFloor both
 * end in Open, which creates the core objects, the players and the arena and leaves the match in a
 * held phase. From there a test places robots and cards, runs a round through Play or Resolve, and
 * reads the outcome as text from StateOf and Flaw. The state lives in the controller, the board,
 * the deck and the player manager rather than in the fixture, so cases that share a match need
 * ClearBoard between them.
 */
#include "robots/BattleTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "arena/Zarn_PrefabFactory.h"
#include "arena/Zarn_RandomBox.h"
#include "engine/scene/Scenes.h"
#include "match/RobotSpawning.h"
#include "match/SimulationObserver.h"
#include "match/phases/SetupPhases.h"
#include "match/phases/Simulation.h"

namespace {

using Define::Phase;

// The controller reports the phase type kType, but the action ends at once, so rules that depend
// on the phase can be tested without the phase doing anything itself.
template <Phase kType>
class HeldPhase : public PhaseBase {
public:
    HeldPhase() : PhaseBase(kType) {}

private:
    Routine Action(GameData& /*data*/) override { co_return; }
};

// Adds up the three places where a card can be: the deck, a tile and a robot's slot. Being a child
// of the deck object is not enough for the first; the deck must also list the copy as its own.
int CountCards() {
    const auto copies = Zarn_ModuleDeck::S->sceneObject->GetAllInChildren<Zarn_ModuleCardBase>();
    auto count =
        std::ranges::count_if(copies, [](auto card) { return Zarn_ModuleDeck::S->IsExistSpecificModuleInDeck(card); });
    count +=
        std::ranges::count_if(Board().tileObjList, [](auto tile) { return static_cast<bool>(tile->moduleInstance); });
    for (const Ref<Zarn_Robot>& robot : Board().robotsInArena) {
        count += std::ranges::count_if(robot->moduleCardExcutor->curEquipedCards,
                                       [](auto card) { return static_cast<bool>(card); });
    }
    return static_cast<int>(count);
}

}  // namespace

void BattleTest::OpenMap(MapType map, const Viewpoint& viewpoint) {
    Open("Assets/_Scenes/" + EnumName(map), map, viewpoint);
}

void BattleTest::OpenFloor(const std::vector<std::string>& middleLines) {
    const std::string floor = ". . . . . . . . .";
    std::vector<std::string> rows(Zarn_ArenaSetter::kSide, floor);
    rows.front() = rows.back() = "# . . . . . . . #";
    // Centres the lines. With nine rows, three lines start at 4 - 1 = row 3, and a single one goes
    // to row 4, which holds tiles 36 to 44. A line overwrites characters from the left, so ". . O"
    // puts the pit on the third tile, 38, and leaves the rest as floor.
    auto row = rows.begin() + std::ssize(rows) / 2 - std::ssize(middleLines) / 2;
    for (const std::string& line : middleLines) (row++)->replace(0, line.size(), line);

    // The plan has a line of its own between two rows of tiles, here blank, so nine rows become 17
    // lines.
    const std::string between = fmt::format(R"(", "{}", ")", std::string(floor.size(), ' '));
    AddContent("scenes/Floor.json", fmt::format(R"({{"children": [{{
        "extends": "templates/Arena/Board",
        "components": {{"Zarn_ArenaSetter": {{
            "plan": {{"models": "models/maps/TwinCity/", "lines": ["{}"]}},
            "playerStartTileIdxData": {{"type": "StartingTileSetData"}}
        }}}}
    }}]}})",
                                                fmt::join(rows, between)));
    Open("scenes/Floor", MapType::TwinCity, {});
}

void BattleTest::Open(const std::string& scene, MapType map, const Viewpoint& viewpoint) {
    LoadStartupData();
    SignIn();
    SceneObject::Create("UI Root");
    std::vector<Ref<SceneObject>> core;
    for (const std::string& address : Content::AddressesUnder("templates/Game/Core/")) {
        if (!address.ends_with("TutorialData")) core.push_back(Content::Load<Template>(address)->Instantiate());
    }
    Step();
    // Init goes out in a second loop, after the core objects all exist and have had a frame, so
    // one can find another in it.
    for (const Ref<SceneObject>& object : core) object->Send("Init");
    Data().mapType = map;
    Data().useCameraEffect = viewpoint.useCameraEffect;
    // Equal values make whatever draws on them come out the same from run to run.
    Data().randomOptionValues.assign(GameData::kRandomValuesPerRound, 40);
    Zarn_ModuleDeck::S->SetModuleDeckSettingData(map);

    Zarn_PlayerManager::S->myPlayerNumber = viewpoint.localPlayer;
    for (int player = 1; player <= Zarn_PlayerManager::kSeats; ++player) {
        // The local player shifts the choice, so a seat changes its robot with the viewpoint: seat
        // 1 takes index 2 when player 1 is local and index 3 when player 2 is, modulo the number
        // of types.
        const RobotType type = kRobotTypes[(player + viewpoint.localPlayer) % std::size(kRobotTypes)];
        Zarn_PlayerManager::S->CreatePlayer(PlayerType::PLAYER, player, type, viewpoint.skin, EnumName(type));
    }
    const SceneLoad arena = Scenes::Load(scene, SceneMode::Additive);
    ASSERT_TRUE(StepUntil([&] { return arena.IsDone() && Zarn_PlayerManager::S->I; }));
    Step();
    ASSERT_TRUE(RunToEnd(Board().SetupField()));
    GameController::instance->ChangePhase<PlayerSetup>();
    ASSERT_TRUE(StepUntil([] { return GameController::PhaseType() == Phase::PlayerSetup; }));
    // Keeps the real selection phase from running beside the test's own orders.
    Hold(Phase::SelectBehaviour);
}

void BattleTest::Spawn(int player, int tile) {
    RobotSpawning::Spawn(Seat(player), Tile(tile));
}

Ref<Zarn_Robot> BattleTest::Place(int player, int tile) {
    Spawn(player, tile);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that has one to return.
    EXPECT_TRUE(Rest());
    return Seat(player)->GetRobot();
}

bool BattleTest::Give(Ref<Zarn_Robot> robot, Card card) {
    Zarn_ModuleCardExcutor& slots = *robot->moduleCardExcutor;
    // Asked before a copy is drawn, so a refusal leaves the deck as it was.
    if (!slots.IsCanEquip(Zarn_ModuleDeck::S->GetModuleCard(card))) return false;
    const Ref<Zarn_ModuleCardBase> copy = Zarn_ModuleDeck::S->GetModuleFromDeck(card);
    robot->OnPickupNewModuleCard(copy);
    slots.SetOnActiveCard(copy, slots.curEquipedCards[0] == copy ? 0 : 1);
    return true;
}

Ref<Zarn_TimeBomb> BattleTest::MakeBomb(int owner, int count, const Vector3& position) {
    const auto bomb = Zarn_PrefabFactory::S->PopObject(Define::Objects::TIMEBOMB)->Get<Zarn_TimeBomb>();
    bomb->SetOwner(owner);
    bomb->count = count;
    // The height passed in is replaced by 2.2. The bomb is not attached to a tile or robot yet;
    // until the caller does that, Flaw reports it.
    bomb->sceneObject->SetPosition(WithY(position, 2.2F));
    return bomb;
}

void BattleTest::ClearBoard() {
    for (const Ref<Zarn_Tile>& tile : Board().tileObjList) tile->Synchronization({});
    for (int player = 1; player <= Zarn_PlayerManager::kSeats; ++player) {
        if (const Ref<Zarn_Robot> robot = Seat(player)->GetRobot()) robot->ForcedKillRobot();
        // Reset after the kill, because a death can itself change the points, as it does in sudden
        // death.
        Seat(player)->vp = 0;
        Seat(player)->playerType = PlayerType::PLAYER;
    }
    Step();
}

void BattleTest::Hold(Phase phase) {
    GameController& game = *GameController::instance;
    // HeldPhase needs its type at compile time, so the runtime value is mapped case by case. A
    // type that is not listed ends up as Synchronization.
    switch (phase) {
        case Phase::SelectBehaviour: game.ChangePhase<HeldPhase<Phase::SelectBehaviour>>(true); break;
        case Phase::Simulation: game.ChangePhase<HeldPhase<Phase::Simulation>>(true); break;
        case Phase::SuddenDeath: game.ChangePhase<HeldPhase<Phase::SuddenDeath>>(true); break;
        case Phase::ResolutionTurn: game.ChangePhase<HeldPhase<Phase::ResolutionTurn>>(true); break;
        default: game.ChangePhase<HeldPhase<Phase::Synchronization>>(true);
    }
    Step(2);
}

bool BattleTest::Rest() {
    // A spawned robot appears a frame later, and until then the board could already pass for being
    // at rest.
    Step(2);
    const Ref<SimulationObserver> observer = SimulationObserver::Instance;
    return StepUntil([&] { return observer->IsAllRobotBehaviourFlagOff() && observer->IsAllRobotIdleState(); });
}

bool BattleTest::Play(const std::vector<Zarn_RobotBehavior>& orders) {
    Hold(Phase::SelectBehaviour);
    for (const Zarn_RobotBehavior& order : orders) Data().behaviours.Set(order.playerNumber, order);
    GameController::instance->ChangePhase<Simulation>(true);
    // Lets Simulation take over first, so that phaseDone is not read from the held phase, whose
    // action is over at once.
    Step();
    return StepUntil([] { return GameController::instance->CurrentPhase()->phaseDone; });
}

bool BattleTest::Resolve() {
    Hold(Phase::ResolutionTurn);
    for (const Ref<Zarn_Robot>& robot : Board().robotsInArena) robot->DoResolutionStart();
    // With no robot on the board this holds immediately.
    return StepUntil([] { return std::ranges::all_of(Board().robotsInArena, &Zarn_Robot::isResolutionDone); });
}

bool BattleTest::RunToEnd(Routine routine) {
    const RoutineHandle run = GameController::instance->StartRoutine(std::move(routine));
    return StepUntil([&] { return !run.IsPending(); });
}

// Returns the first flaw found. Idleness is tested first because position and tilt mean little
// while a robot is still moving.
std::string BattleTest::Flaw() {
    std::set<int> taken;
    for (const Ref<Zarn_Robot>& robot : Board().robotsInArena) {
        const Ref<Zarn_Tile> tile = robot->Tile();
        const auto flaw = [&](const char* what) {
            return fmt::format("robot {} on tile {} {}", robot->PlayerNumber(), tile->tileIndex, what);
        };
        if (!robot->fsm->IsIdle()) return flaw("is not idle");
        // The tolerance admits a robot 2.2 above its tile, which is 0.01 off, but not one at 2.19.
        if (Distance(robot->Position(), tile->Position() + kUp * 2.21F) > 0.011F) return flaw("is off centre");
        if (Angle(robot->sceneObject->Up(), kUp) > 0.1F) return flaw("leans");
        if (tile->tileType == TileType::pits || tile->tileType == TileType::none) return flaw("has no floor");
        if (robot->HitCount() >= Zarn_Robot::kFatalHits) return flaw("should be dead");
        if (!taken.insert(tile->tileIndex).second) return flaw("is not alone");
    }
    for (const Ref<Zarn_TimeBomb>& bomb : Scenes::FindAll<Zarn_TimeBomb>()) {
        // The link must hold in both directions: the robot or tile that the bomb points to has to
        // hold this very bomb.
        const auto place = bomb->targetRobot ? bomb->targetRobot->timeBombInstance
                                             : Board().GetTile(bomb->sceneObject->Position())->timebombInstance;
        if (place != bomb) return "a time bomb is neither on a tile nor on a robot";
    }
    return CountCards() == kCardsInPlay ? "" : fmt::format("there are {} cards", CountCards());
}

// Empty slots leave no trace, so a card alone in the second slot reads like one in the first.
// Points belong to the seat and are shown without a robot too, as in "x+vp".
std::string BattleTest::StateOf(int player) {
    const Ref<Zarn_Robot> robot = Seat(player)->GetRobot();
    std::string state = robot ? std::to_string(robot->HitCount()) : "x";
    if (robot) {
        for (const Ref<Zarn_ModuleCardBase>& card : robot->moduleCardExcutor->curEquipedCards) {
            if (card) state += "+" + EnumName(card->card);
        }
    }
    for (int point = 0; point < Seat(player)->vp; ++point) state += "+vp";
    return robot && robot->timeBombInstance ? state + "+ticking" : state;
}
