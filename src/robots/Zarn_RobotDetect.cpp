// How a computer player's Zarn_Robot chooses its order.
#include <algorithm>
#include <limits>

#include "engine/physics/Physics.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerManager.h"
#include "robots/Board.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"

// Attacks the robot that Detect finds, with the distance in tiles as the range. With none in sight
// it moves along its heading, but on a coin it stays: the order then goes out as None with 0
// points.
void Zarn_Robot::DetectRobot() {
    Zarn_RobotBehavior order(0, kZero, BehaviourType::None, PlayerNumber());
    if (const Ref<Zarn_Tile> target = Detect(WhatIsTarget::Bot)) {
        order.SetBehaivor(Board().GetDistanceBetweenTiles(Tile(), target),
                          LevelDirection(Position(), target->Position()), BehaviourType::Attack, PlayerNumber());
    } else if (!IsOnVPCoin(Tile())) {
        order.SetBehaivor(GameController::instance->gameData.KillbotBehaviourPoints(),
                          NearestAxis(sceneObject->Forward()), BehaviourType::Move, PlayerNumber());
    }
    Zarn_PlayerManager::S->SendBehaviorOrderPacket(PlayerNumber(), order);
}

// Adds up tile weights along each line and returns the target with the smallest sum, or null. With
// weights of 1, a target two tiles ahead costs 2 and loses to one right beside the robot at 1.
Ref<Zarn_Tile> Zarn_Robot::Detect(WhatIsTarget whatIsTarget) const {
    const auto isTarget = GetDetectFunction(whatIsTarget);
    Ref<Zarn_Tile> cheapest;
    int best = std::numeric_limits<int>::max();
    for (const TileList& line : GetDetectingTiles()) {
        int cost = 0;
        for (const Ref<Zarn_Tile>& tile : line) {
            if (tile->tileType == TileType::none || tile == Tile()) continue;
            cost += tile->weightValue;
            // The cost is compared first, which spares the wall raycast for tiles that cannot win.
            // On equal cost the earlier line wins.
            if (cost < best && isTarget(tile)) {
                cheapest = tile;
                best = cost;
            }
        }
    }
    return cheapest;
}

std::array<TileList, 3> Zarn_Robot::GetDetectingTiles() const {
    constexpr int kSight = 3;
    const Vector3 ahead = NearestAxis(sceneObject->Forward());
    const Vector3 right = glm::cross(kUp, ahead);
    // Decides ties in Detect: right is searched before left on an axis, left before right on a
    // diagonal.
    const Vector3 side = IsAlongAxis(sceneObject->Forward()) ? right : -right;
    const auto line = [this](const Vector3& direction) { return Board().GetTiles(Position(), direction, kSight); };
    return {line(ahead), line(side), line(-side)};
}

std::function<bool(Ref<Zarn_Tile>)> Zarn_Robot::GetDetectFunction(WhatIsTarget whatIsTarget) const {
    const auto holdsOtherRobot = [this](Ref<Zarn_Tile> tile) {
        return std::ranges::any_of(tile->GetRobotsInTile(),
                                   [this](Ref<Zarn_Robot> robot) { return robot.Get() != this; });
    };
    const auto isBehindWall = [this](Ref<Zarn_Tile> tile) {
        const Vector3 way = tile->Position() - Tile()->Position();
        return Physics::Raycast({Position() + kUp * 0.5F, way}, Length(way), fsm->wallMask).has_value();
    };
    // Copies the lambdas above, but these hold a plain pointer to this robot, so the function must
    // not outlive it. Walls count for Bot alone.
    return [=](Ref<Zarn_Tile> tile) {
        switch (whatIsTarget) {
            case WhatIsTarget::Bot: return holdsOtherRobot(tile) && !isBehindWall(tile);
            case WhatIsTarget::Coin: return IsOnVPCoin(tile);
            case WhatIsTarget::All: return IsOnVPCoin(tile) || holdsOtherRobot(tile);
        }
        return false;
    };
}
