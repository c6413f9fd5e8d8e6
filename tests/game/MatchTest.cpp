/*
 * Drives a match by writing straight into the settings, the controller's data and the robots, and
 * then stepping frames until a phase comes. Training is chosen through the settings before the
 * scene loads, and orders go into the controller's data before the simulation is asked for. The
 * waits all end in one RunUntil, which names the current phase when it gives up.
 */
#include "game/MatchTest.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/options/LocalSettings.h"
#include "match/phases/Simulation.h"
#include "robots/modules/Zarn_ModuleDeck.h"

namespace {

// The first start tile with blinkOn set, or null when there is none, so that it can serve as a
// condition too.
Ref<Zarn_Tile> OfferedStartTile() {
    const TileList& tiles = Zarn_PlayerManager::S->I->startingTiles;
    const auto offered = std::ranges::find_if(tiles, &Zarn_Tile::blinkOn);
    return offered == tiles.end() ? nullptr : *offered;
}

}  // namespace

void MatchTest::EnterGameScene() {
    LoadStartupData();
    SignIn();
    Managers::Scene().LoadScene(Define::Scene::GameScene);
    RunUntil(Define::Phase::StartMatching);
}

void MatchTest::StartTraining(Define::MapType map, RobotType robot) {
    Settings::SetInt(SettingKey::kTrainingMode, 1);
    Settings::SetInt(SettingKey::kSelectedMap, static_cast<int>(map));
    Settings::SetInt(SettingKey::kSelectedRobot, static_cast<int>(robot));
    EnterGameScene();
    RunUntil("a start tile", [] { return CurrentPhase() == Define::Phase::PlaceRobot && OfferedStartTile(); });
}

void MatchTest::PlaceRobots() {
    // The condition also acts: while a tile is on offer, each check touches it. The phase is read
    // again after the touch, so a change that the touch makes at once already counts.
    RunUntil("the robots to be placed", [] {
        if (CurrentPhase() == Define::Phase::PlaceRobot && OfferedStartTile()) OfferedStartTile()->OnTouchEnd();
        return CurrentPhase() == Define::Phase::SelectBehaviour;
    });
}

void MatchTest::PlayOrders(const std::vector<Zarn_RobotBehavior>& orders, const std::vector<int>& randomValues) {
    BeginOrders(orders, randomValues);
    RunUntil("the round to be played", [] {
        return CurrentPhase() == Define::Phase::ResolutionTurn || CurrentPhase() == Define::Phase::GameOver;
    });
}

void MatchTest::BeginOrders(const std::vector<Zarn_RobotBehavior>& orders, const std::vector<int>& randomValues) {
    // Orders left from an earlier round would otherwise be played again for a player who has none
    // in this one.
    Data().behaviours.Clear();
    for (Zarn_RobotBehavior order : orders) {
        const Vector3 from = Robot(order.playerNumber)->Position();
        // The target is worked out from where the robot stands now, so Stand has to come before
        // the orders. A selectTile that the caller has set is overwritten, in this copy only.
        order.selectTile = Zarn_ArenaSetter::S->GetTile(from, order.direction, order.behaviourPoints);
        Data().behaviours.Set(order.playerNumber, order);
    }
    Data().randomOptionValues = randomValues;
    GameController::instance->ChangePhase<Simulation>(true);
    // Without this wait, PlayOrders called during the last round's ResolutionTurn would find its
    // own condition met at once.
    RunUntil(Define::Phase::Simulation);
}

void MatchTest::RunUntil(Define::Phase phase) {
    RunUntil(EnumName(phase), [phase] { return CurrentPhase() == phase; });
}

void MatchTest::RunUntil(std::string_view what, const std::function<bool()>& condition) {
    if (StepUntil(condition)) return;
    throw std::runtime_error(fmt::format("waited in vain for {}; the phase is {}", what, EnumName(CurrentPhase())));
}

void MatchTest::Stand(int playerNumber, int tileIndex, const Vector3& facing) {
    const Ref<Zarn_Robot> robot = Robot(playerNumber);
    // The tile and the position are kept separately and have to change together. The robot keeps
    // its own height and takes only the place from the tile.
    robot->standingTile = Tile(tileIndex);
    robot->sceneObject->SetPosition(WithY(robot->standingTile->Position(), robot->Position().y));
    robot->sceneObject->SetRotation(LookRotation(facing));
}

void MatchTest::Equip(int playerNumber, Card card) {
    Robot(playerNumber)->OnPickupNewModuleCard(Zarn_ModuleDeck::S->GetModuleFromDeck(card));
}
