/*
 * Steers a robot by re-planning its order one tile at a time. UpdatePrev settles a direction and
 * hands the next tile centre to HeadFor, the base class turns and moves the robot, and OnArrival
 * pays for the tile and goes back to UpdatePrev while points remain. The plan lives in the state
 * machine: the order's direction and points, startTile, destPos and isDetectSomething. Steps are
 * measured from startTile, so it must be the tile where the current step began.
 */
#include "robots/combat/KillbotMoveController.h"

#include <algorithm>
#include <cmath>

#include "arena/RayController.h"
#include "robots/Board.h"
#include "robots/Zarn_Robot.h"
#include "robots/Zarn_Rotation.h"
#include "robots/fsm/StateMachine.h"

namespace {

constexpr int kSight = 3;
// After this many section turns, a robot has begun to repeat itself.
constexpr int kMaxTurns = 4;

Vector3 TurnedBy(const Vector3& direction, float degrees) {
    return Level(AngleAxis(degrees, kUp) * direction);
}

// In whole tiles.
int CalculateDistance(Ref<Zarn_Tile> from, Ref<Zarn_Tile> to) {
    const int rows = to->tilePosInArray.x - from->tilePosInArray.x;
    const int columns = to->tilePosInArray.y - from->tilePosInArray.y;
    // The straight-line distance is rounded down, so a diagonal neighbour (1 row, 1 column, 1.41)
    // counts as 1, the same as a direct one.
    return static_cast<int>(std::sqrt(rows * rows + columns * columns));
}

// The comparison relies on the enum's order: each section declared from CenterTop on counts as
// centre line.
bool IsOnCentreLine(ArenaSection section) {
    return section == ArenaSection::Center || section >= ArenaSection::CenterTop;
}

}  // namespace

void KillbotMoveController::UpdatePrev() {
    // A step that was interrupted halfway is finished before the robot looks around again.
    const bool isBetweenTiles = Distance(fsm_.Position(), CentreOf(fsm_.startTile, fsm_.Position())) > 0.01F;
    if (fsm_.behavior->behaviourPoints <= 0 || (!isBetweenTiles && !CalculateMoveDirection())) {
        state_ = State::Finish;
        return;
    }
    fsm_.SetMoveDir(fsm_.behavior->direction);
    // Measured from startTile and not from the robot's position, so a step resumed halfway still
    // ends on the tile it was making for.
    HeadFor(CentreOf(Board().GetTile(fsm_.startTile, fsm_.MoveDir(), 1), fsm_.Position()));
}

void KillbotMoveController::OnArrival() {
    // This must come before the next UpdatePrev, which would otherwise take the robot to be
    // between tiles and skip looking around.
    fsm_.startTile = fsm_.owner->Tile();
    fsm_.behavior->UsedBehaviourPoints(1);
    state_ = fsm_.behavior->behaviourPoints > 0 ? State::Prev : State::Finish;
}

bool KillbotMoveController::CalculateMoveDirection() {
    if (const Ref<Zarn_Tile> target = GetTarget()) {
        SetTargetTiles(LevelDirection(fsm_.Position(), target->Position()));
        fsm_.isDetectSomething = true;
    }
    // Read after the aim, which may have just replaced the order's direction.
    const Vector3 wanted = fsm_.behavior->direction;
    const auto isOpen = [this](const Vector3& way) { return CanMoveNextTile(fsm_.Position(), way); };
    if (isOpen(wanted)) return true;

    // The section turns first. They can go round in circles, so after them comes every other way.
    std::vector<Vector3> ways{ChangeMoveDirection(wanted)};
    while (ways.size() < kMaxTurns) ways.push_back(ChangeMoveDirection(ways.back()));
    for (const float degrees : {Zarn_Rotation::cw, Zarn_Rotation::ccw, Zarn_Rotation::flip})
        ways.push_back(TurnedBy(wanted, degrees));
    // Seven ways are tried in order, four section turns and then cw, ccw and flip of the wanted
    // direction, and the first open one wins.
    const auto way = std::ranges::find_if(ways, isOpen);
    if (way == ways.end()) return false;
    SetTargetTiles(*way);
    // Lets GetTarget take aim again before the next step.
    fsm_.isDetectSomething = false;
    return true;
}

// The machine's destination is where the robot means to end up: whoever it runs into is pushed past that.
void KillbotMoveController::SetTargetTiles(const Vector3& direction) {
    // With 3 points left, destPos lies 3 tiles on from startTile, while HeadFor is given only the
    // next tile.
    fsm_.behavior->direction = direction;
    fsm_.destPos =
        CentreOf(Board().GetTile(fsm_.startTile, direction, fsm_.behavior->behaviourPoints), fsm_.Position());
}

Ref<Zarn_Tile> KillbotMoveController::GetTarget() const {
    // It takes aim once, until an obstacle turns it away.
    if (fsm_.isDetectSomething) return nullptr;
    const TileList seen = SearchNear(fsm_);
    if (seen.empty()) return nullptr;
    // On equal distances the first tile wins, so the order in which SearchNear looks decides.
    return std::ranges::min(seen, {}, [this](Ref<Zarn_Tile> tile) { return CalculateDistance(fsm_.startTile, tile); });
}

TileList KillbotMoveController::SearchNear(const StateMachine& fsm, float eyeHeight) {
    const Vector3 ahead = fsm.behavior->direction;
    const Vector3 left = glm::cross(ahead, kUp);
    TileList seen;
    for (const Vector3& direction : {ahead, left, -left}) {
        const Ref<Zarn_Tile> here = fsm.owner->Tile();
        const Vector3 way = Board().GetTile(here, direction, kSight)->Position() - here->Position();
        // GetTile gave back the robot's own tile, so there is no direction to cast a ray in.
        if (way == kZero) continue;
        RayController ray(fsm.Position() + kUp * eyeHeight, way, Length(way), fsm.itemMask | fsm.robotMask,
                          {"Killbot", "Robot", "VP"});
        if (ray.Raycast()) seen.push_back(Board().GetTile(ray.GetHitedSceneObject()->Position()));
    }
    return seen;
}

bool KillbotMoveController::IsFloorSafe(const Vector3& position, const Vector3& direction) {
    // Electric traps are not part of this test; CanMoveNextTile adds them.
    return Board().IsCanMoveNextTile(position, direction) && !CheckVoltage(position, direction) &&
           Board().GetTile(position, direction, 1)->tileType != TileType::pits;
}

bool KillbotMoveController::CanMoveNextTile(const Vector3& position, const Vector3& direction) const {
    return IsFloorSafe(position, direction) &&
           !RayController(position, direction, kStepReach, fsm_.trapMask, {"ElectricTrap"}).Raycast();
}

bool KillbotMoveController::CheckWall(const Vector3& position, const Vector3& direction) const {
    return RayController(position, direction, kStepReach, fsm_.wallMask, {"Wall"}).Raycast();
}

bool KillbotMoveController::CheckVoltage(const Vector3& position, const Vector3& direction) {
    return Board().GetTile(position, direction, 1)->isOnVoltage;
}

Vector3 KillbotMoveController::ChangeMoveDirection(const Vector3& direction) const {
    const Ref<Zarn_Tile> here = fsm_.startTile;
    const Ref<Zarn_Tile> next = Board().GetTile(here, direction, 1);
    // The turn depends on a section of the arena. On the centre line, or in front of a pit, the
    // next tile's section decides; otherwise the robot's own does.
    const bool goesByNext = next->tileType == TileType::pits || IsOnCentreLine(here->arenaSection);
    const ArenaSection section = (goesByNext ? next : here)->arenaSection;
    const Vector3 turned = TurnedBy(direction, Zarn_Rotation::GetAngleUsingSectionAndDirection(section, direction));
    // The reversed way is not tested here. CalculateMoveDirection checks each way it gets back
    // before taking it.
    return CheckWall(fsm_.Position(), turned) || CheckVoltage(fsm_.Position(), turned) ? -turned : turned;
}
