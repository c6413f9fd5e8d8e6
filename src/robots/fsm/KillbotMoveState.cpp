// The older way for a computer robot to move: one routine that looks, turns and steps, tile by tile. A graph can reach
// it through KillbotMoveDecision; ours sends computer robots through RobotMoveState instead.
#include <algorithm>

#include "arena/RayController.h"
#include "engine/content/Description.h"
#include "robots/Board.h"
#include "robots/Zarn_Robot.h"
#include "robots/Zarn_Rotation.h"
#include "robots/combat/KillbotMoveController.h"
#include "robots/fsm/ICoAction.h"
#include "robots/fsm/StateMachine.h"

namespace {

// Spends the order's points one tile at a time: choose a step, turn, walk. The direction inside
// the order is both input and output, as ChooseStep rewrites it and the next step starts from it.
class KillbotMoveState : public StateBase, public ICoAction {
    static constexpr float kStepReach = KillbotMoveController::kStepReach;

    void OnEnterState(StateMachine& fsm) const override {
        fsm.BeginActing();
        fsm.PlayClip("Movement");
        fsm.StartRoutine(CoAction(fsm));
    }

    void OnExitState(StateMachine& fsm) const override { fsm.isDoneMove = false; }

    Routine CoAction(StateMachine& fsm) const override {
        while (fsm.behavior->behaviourPoints > 0) {
            // Paid before the step is taken. An order with 2 points gives two steps, and one with
            // none finishes at once.
            fsm.behavior->UsedBehaviourPoints(1);
            const Ref<Zarn_Tile> target = ChooseStep(fsm);
            fsm.SetMoveDir(fsm.behavior->direction);
            co_await Turn(fsm);
            co_await Walk(fsm, target);
        }
        fsm.isDoneMove = true;
        // Must wait until the loop is over, since its condition and ChooseStep both read the
        // order.
        fsm.behavior.reset();
        fsm.destPos.reset();
    }

    // Returns the tile to walk to and leaves the matching direction in the order. The two must
    // agree, because Turn follows the direction and Walk the tile.
    static Ref<Zarn_Tile> ChooseStep(StateMachine& fsm) {
        const Vector3 position = fsm.Position();
        Vector3& direction = fsm.behavior->direction;
        const Ref<Zarn_Tile> target = GetSubTargetTile(fsm);
        // The robot's own tile gives no useful direction, so the old one is kept.
        if (target != fsm.owner->Tile()) direction = LevelDirection(position, target->Position());
        if (IsCanMoveNextTile(fsm, position, direction)) return target;

        const ArenaSection section = Board().GetTile(position, direction, 1)->arenaSection;
        // The way is barred, so the robot turns by an angle that depends on the section of the
        // tile ahead. If a trap or wall is within reach that way too, it takes the opposite
        // direction.
        direction = AngleAxis(Zarn_Rotation::GetAngleUsingSectionAndDirection(section, direction), kUp) * direction;
        if (RayController(position, direction, kStepReach, fsm.trapMask, {"Wall"}).Raycast()) {
            direction = -direction;
        }
        return Board().GetTile(position, direction, 1);
    }

    static bool IsCanMoveNextTile(const StateMachine& fsm, const Vector3& position, const Vector3& direction) {
        return KillbotMoveController::IsFloorSafe(position, direction) &&
               !RayController(position, direction, kStepReach, fsm.trapMask, {}).Raycast();
    }

    // Along the floor.
    static TileList SearchSomething(const StateMachine& fsm) { return KillbotMoveController::SearchNear(fsm, 0); }

    static Ref<Zarn_Tile> GetSubTargetTile(const StateMachine& fsm) {
        const TileList seen = SearchSomething(fsm);
        // min needs at least one element, so an empty search is answered here with the tile
        // straight ahead.
        if (seen.empty()) return Board().GetTile(fsm.Position(), fsm.behavior->direction, 1);
        return std::ranges::min(seen, {},
                                [&](Ref<Zarn_Tile> tile) { return Distance(fsm.Position(), tile->Position()); });
    }

    static Routine Turn(StateMachine& fsm) {
        const Quaternion from = fsm.sceneObject->Rotation();
        // The angle sets the time: 90 degrees at an angular speed of 180 take half a second. With
        // no angle the loop is skipped, and so is its division by the duration.
        const float duration = Angle(fsm.sceneObject->Forward(), fsm.MoveDir()) / fsm.angular;
        for (const auto start = Time::Frame(); Time::Since(start) < duration;) {
            fsm.sceneObject->SetRotation(Slerp(from, LookRotation(fsm.MoveDir()), Time::Since(start) / duration));
            co_await NextFrame();
        }
        // The last frame falls short of the full turn, so the exact heading is set here.
        fsm.Face(fsm.MoveDir());
    }

    // At one unit per second.
    static Routine Walk(StateMachine& fsm, Ref<Zarn_Tile> target) {
        const Vector3 from = fsm.Position();
        const Vector3 to = CentreOf(target, from);
        fsm.destPos = to;
        for (const auto start = Time::Frame(); Time::Since(start) < Distance(from, to);) {
            // Measured from the fixed start by elapsed time, so frame length does not change the
            // pace: 1.5 units take 1.5 seconds.
            fsm.sceneObject->SetPosition(MoveTowards(from, to, Time::Since(start)));
            co_await NextFrame();
        }
        // Lands exactly on the centre, so that small errors do not add up from tile to tile.
        fsm.sceneObject->SetPosition(to);
    }
};

}  // namespace

REGISTER_TYPE(KillbotMoveState, StateBase);
