/*
 * Reads the state of the running match, either to judge it or to put it into words.
 * CheckRobotsStand throws PlayFailure at the first robot that is out of place, while Describe
 * builds a report from one DescribePlayer line for each player, with the robot's details nested
 * inside. Both look at the live objects, so the answer holds only for the frame in which they are
 * called.
 */
#include "autoplay/MatchInspection.h"

#include <set>

#include "autoplay/Client.h"
#include "match/GameController.h"
#include "match/Playfield.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_PlayerManager.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

namespace {

constexpr float kStandingHeight = 2.22F;
constexpr float kTolerance = 0.1F;

std::string DescribeRobot(const Zarn_Robot& robot) {
    const Vector3 at = robot.Position();
    std::string text =
        fmt::format("on tile {} at ({:.2f}, {:.2f}, {:.2f}), {} hits, {}{}", robot.Tile()->tileIndex, at.x, at.y, at.z,
                    robot.HitCount(), robot.fsm && robot.fsm->currentState ? robot.fsm->currentState->name : "no state",
                    SimulationObserver::Instance->IsRobotBehaviourFlagOff(robot.PlayerNumber()) ? "" : ", acting");
    for (const Ref<Zarn_ModuleCardBase>& card : robot.moduleCardExcutor->curEquipedCards) {
        if (card) text += ", " + EnumName(card->card);
    }
    return text;
}

std::string DescribePlayer(const Zarn_PlayerInfo& player) {
    std::string text = fmt::format("player {} ({}, {}, {} points): ", player.playerNumber, EnumName(player.playerType),
                                   EnumName(player.robotType), player.vp);
    text += player.GetRobot() ? DescribeRobot(*player.GetRobot()) : "no robot";
    // Find gives null while the player has no order, and the line then ends after the robot.
    if (const Zarn_RobotBehavior* order = GameController::instance->gameData.behaviours.Find(player.playerNumber)) {
        text += fmt::format("; ordered {} {} toward ({:.1f}, {:.1f})", EnumName(order->behaviourType),
                            order->behaviourPoints, order->direction.x, order->direction.z);
    }
    return text;
}

}  // namespace

void MatchInspection::CheckRobotsStand() {
    std::set<int> taken;
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        const Ref<Zarn_Tile> tile = robot->Tile();
        const auto fail = [&](std::string_view how) {
            throw PlayFailure(fmt::format("player {}'s robot {}", robot->PlayerNumber(), how));
        };
        // The distance covers height as well as the two ground axes. A robot 0.05 to the side of
        // the centre passes, and one at height 2.35 is 0.13 off and fails.
        if (Distance(robot->Position(), WithY(tile->Position(), kStandingHeight)) > kTolerance) fail("is off its tile");
        if (tile->tileType == TileType::none || tile->tileType == TileType::pits) fail("stands on nothing");
        // The insertion fails for an index already seen: with robots on tiles 5, 7 and 5, the
        // third is the one reported.
        if (!taken.insert(tile->tileIndex).second) fail("shares its tile");
    }
}

std::string MatchInspection::Describe() {
    if (!GameController::instance) return "  outside a match";
    const GameData& data = GameController::instance->gameData;
    std::string text = fmt::format("  {}, round {}, phase {}", EnumName(data.mapType), data.round,
                                   EnumName(GameController::PhaseType()));
    for (const Ref<Zarn_PlayerInfo>& player : Zarn_PlayerManager::S->curPlayerList) {
        text += "\n  " + DescribePlayer(*player);
    }
    return text;
}
