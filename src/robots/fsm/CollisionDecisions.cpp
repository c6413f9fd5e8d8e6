// What a moving robot runs into, and who gives way. Each decision leaves on the machine what the next state needs.
#include <algorithm>

#include "arena/Walls.h"
#include "engine/content/Description.h"
#include "engine/physics/Physics.h"
#include "foundation/util/Zarn_Utils.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"

namespace {

// Degrees within which a tile counts as lying in a direction.
constexpr float kInLine = 15;

// Compares level directions, so height differences play no part. The bound is inclusive: with the
// default tolerance, a tile 15 degrees off the direction still counts and one at 16 does not.
bool LiesToward(Ref<Zarn_Tile> tile, const Vector3& from, const Vector3& direction, float tolerance = kInLine) {
    return Angle(LevelDirection(from, tile->Position()), direction) <= tolerance;
}

// The result is the first match in list order, which need not be the nearest or the best aligned.
// It is null when no tile matches or the list is empty.
Ref<Zarn_Tile> FirstToward(const TileList& tiles, const Vector3& from, const Vector3& direction, float tolerance) {
    const auto found =
        std::ranges::find_if(tiles, [&](Ref<Zarn_Tile> tile) { return LiesToward(tile, from, direction, tolerance); });
    return found == tiles.end() ? nullptr : *found;
}

bool IsStandingOnBetweenTiles(const TileList& touched) {
    return touched.size() > 1;
}

// Fires once per contact. The robot run into is remembered in collidedRobot, and while it stays
// the first living robot found within reach the answer is false. The first one in reach settles
// the matter, so robots later in the board's list are not looked at.
class CollideWithRobotDecision : public DecisionBase {
    static constexpr float kContactDistance = 1;

    bool Decision(StateMachine& fsm) const override {
        for (const Ref<Zarn_Robot>& other : Board().robotsInArena) {
            if (other == fsm.owner || other->fsm->isDead) continue;
            // Phrased as a negation so that a distance that is not a number also skips the robot.
            if (!(Distance(other->Position(), fsm.Position()) <= kContactDistance)) continue;
            if (other->sceneObject == fsm.collidedRobot) return false;
            // PushDecision judges by this record: it takes the other robot's push type, anchor and
            // destination from here.
            fsm.collisionData = other->GetCollisionData();
            fsm.collidedRobot = other->sceneObject;
            return true;
        }
        // Reached when no other living robot is in reach. Forgetting the last one lets the same
        // pair collide again after they have parted.
        fsm.collidedRobot = nullptr;
        return false;
    }
};

// Turns a robot back from a blocking wall in its path. The wall is remembered in collidedWall
// until no wall is in reach or IdleState clears it, so one contact does not send the robot back
// twice.
class CollideWithWallDecision : public DecisionBase {
    static constexpr float kReach = 0.5F;
    static constexpr float kStraightAhead = 5;

    bool Decision(StateMachine& fsm) const override {
        const std::vector<Ref<Collider>> walls = Physics::OverlapSphere(fsm.BodyCentre(), kReach, fsm.wallMask);
        if (walls.empty()) fsm.collidedWall = nullptr;
        for (const Ref<Collider>& wall : walls) {
            if (wall->sceneObject == fsm.collidedWall || !IsAhead(fsm, *wall)) continue;
            if (!wall->sceneObject->Get<WallBlockPoint>()->IsBlock(fsm.MoveDir())) {
                Log::Info("Wall Block is false");
                continue;
            }
            fsm.collidedWall = wall->sceneObject;
            // The direction is the reverse of travel, while the start tile is looked up along the
            // travel direction. Replaces whatever knockback was waiting.
            fsm.knockbackInfor.emplace(fsm.sceneObject, -fsm.MoveDir(), TileBeyondWall(fsm), 1, CameraShakeType::None);
            // The move order is dropped as well; otherwise MoveDecision would still hold and could
            // send the robot at the wall again.
            fsm.behavior.reset();
            return true;
        }
        return false;
    }

    // Where two walls meet, the second must not send back a robot that is already leaving.
    static bool IsAhead(const StateMachine& fsm, const Collider& wall) {
        // The sign tells front from back. For a robot moving along +x, a nearest wall point 0.4
        // ahead gives 0.4 and counts; one 0.4 behind gives -0.4, and one exactly beside it gives
        // 0, so both are ignored.
        const Vector3 centre = fsm.BodyCentre();
        return glm::dot(wall.WorldShape().ClosestPoint(centre) - centre, fsm.MoveDir()) > 0;
    }

    // A robot across two tiles may already touch the one ahead, and a step from its position could
    // then overshoot. So a touched tile within 5 degrees of straight ahead is preferred, and the
    // step of one tile is the fallback.
    static Ref<Zarn_Tile> TileBeyondWall(const StateMachine& fsm) {
        const TileList touched = TilesTouchedAt(fsm.Position());
        if (IsStandingOnBetweenTiles(touched)) {
            if (const auto ahead = FirstToward(touched, fsm.Position(), fsm.MoveDir(), kStraightAhead)) return ahead;
        }
        return Board().GetTile(fsm.Position(), fsm.MoveDir(), 1);
    }
};

class TrapDecision : public DecisionBase {
    static constexpr float kReach = 0.2F;

    bool Decision(StateMachine& fsm) const override {
        const std::vector<Ref<Collider>> traps = Physics::OverlapSphere(fsm.Position(), kReach, fsm.trapMask);
        // A wreck slides through: the kill stays with the player who made it.
        if (traps.empty() || fsm.owner->HitCount() >= Zarn_Robot::kFatalHits) return false;
        const Ref<SceneObject> trap = traps.front()->sceneObject;
        // A trap springs once until collidedTrap changes or IdleState clears it. One that lies
        // diagonally from the robot is passed over, so grazing a corner does not count.
        if (trap == fsm.collidedTrap || IsDiagonal(LevelDirection(fsm.Position(), trap->Position()))) return false;

        fsm.collidedTrap = trap;
        // The robot is entered as its own attacker. DamagedState copies that number to
        // lastAttackPlayer, and from there IsSelfKill treats a death that follows as the robot's
        // own doing.
        fsm.QueueHit(
            {fsm.owner->PlayerNumber(), 1, CameraShakeType::None, Define::Effects::VFX_ElectricTrapHit, Card::NONE});
        Feedback::Sound(Sounds::kElectricShock);
        fsm.CancelKnockback();
        return true;
    }

    static bool IsDiagonal(const Vector3& direction) {
        using namespace Zarn_Utils;
        return IsForwardRight(direction) || IsForwardLeft(direction) || IsBackRight(direction) || IsBackLeft(direction);
    }
};

// Judges, once per collision, whether this robot is knocked back. The other robot judges for itself.
class PushDecision : public DecisionBase {
    bool Decision(StateMachine& fsm) const override {
        // The exchange comes first, so the flag is set even when the record names no robot, and
        // later calls stop here until it is cleared. The first call needs collisionData to be
        // filled, which CollideWithRobotDecision does.
        if (std::exchange(fsm.isDonePushDecision, true) || !fsm.collisionData->robot) return false;
        const CollisionData& record = *fsm.collisionData;
        const Zarn_Robot& other = *record.robot->Get<Zarn_Robot>();
        // Points from the other robot to this one, that is, the way this robot would be pushed.
        const Vector3 pushDir = LevelDirection(other.Position(), fsm.Position());
        if (!IsPushedByOpponent(*fsm.owner, other, record, pushDir)) return false;

        SetKnockbackInfo(fsm, other, pushDir);
        fsm.behavior.reset();
        fsm.isKnockback = true;
        return true;
    }

    // A candidate gives way unless its next tile is closed or an anchor holds it. Another robot
    // that is not immune gives way when the opponent cannot be pushed back; failing that, the
    // opponent's recorded push type decides.
    static bool IsPushedByOpponent(Zarn_Robot& robot, const Zarn_Robot& other, const CollisionData& record,
                                   const Vector3& pushDir) {
        if (other.fsm->isDead || robot.pushType == PushType::Immune) return false;
        if (robot.pushType == PushType::PushedCandidate) {
            if (!Board().IsCanMoveNextTile(robot.Position(), pushDir)) return false;
            if (!robot.addOnsMgr->isHaveAnchor) return true;
            // The anchor is used just where a push would otherwise have succeeded, so this test
            // has a side effect and must run once per collision.
            robot.addOnsMgr->UseAnchorModule();
            return false;
        }
        if (!Board().IsCanMoveNextTile(other.Position(), -pushDir)) return true;
        switch (record.pushType) {
            // Read from the record filled at contact and not from the other robot, whose own
            // judgement may use its anchor first.
            case PushType::PushedCandidate: return record.isHaveAnchor;
            case PushType::Pushed: return robot.pushType == PushType::Pusher;
            case PushType::Pusher: return false;
            case PushType::Immune: return true;
        }
        return false;
    }

    static void SetKnockbackInfo(StateMachine& fsm, const Zarn_Robot& other, const Vector3& pushDir) {
        const CollisionData& record = *fsm.collisionData;
        const Ref<Zarn_Tile> startTile = CheckPusherNotMoving(record)
                                             ? StartAtStandingRobot(fsm.Position(), other, pushDir)
                                             : StartBeyondDestination(fsm.Position(), record.destTile, pushDir);
        fsm.knockbackInfor.emplace(record.robot, pushDir, startTile, 1, CameraShakeType::None);
    }

    static bool CheckPusherNotMoving(const CollisionData& record) { return !record.destTile; }

    // A robot in the other's way is sent one tile past the other's destination. One that is behind that destination
    // already goes on to the next tile centre.
    static Ref<Zarn_Tile> StartBeyondDestination(const Vector3& position, Ref<Zarn_Tile> destination,
                                                 const Vector3& pushDir) {
        constexpr float kInTheWay = 80;
        // The wide angle takes in a robot well off the line: anything up to 80 degrees from the
        // push direction still has the destination in front of it.
        if (LiesToward(destination, position, pushDir, kInTheWay)) return destination;
        Ref<Zarn_Tile> previous = destination;
        // Finds the last tile before the robot. If it stands 1.3 units past the destination and
        // tiles follow at 1 and 2, the first is behind it and becomes previous, the second lies
        // ahead, and the tile at 1 is returned. Null means that no tile in the row lies ahead.
        for (const Ref<Zarn_Tile>& tile : Board().GetTiles(destination, pushDir, Zarn_ArenaSetter::kSide)) {
            if (LiesToward(tile, position, pushDir)) return previous;
            previous = tile;
        }
        return nullptr;
    }

    // Picks the start tile when the other robot has no destination. If it touches several tiles,
    // its move direction selects one, and the result may be null.
    static Ref<Zarn_Tile> StartAtStandingRobot(const Vector3& position, const Zarn_Robot& other,
                                               const Vector3& pushDir) {
        const TileList touched = TilesTouchedAt(other.Position());
        if (touched.size() != 1) return FirstToward(touched, other.Position(), other.fsm->MoveDir(), kInLine);
        // The tile's centre can lie beyond this robot as seen from the other. Starting there would
        // skip ahead, so the start moves one tile back against the push.
        if (LiesToward(touched.front(), position, pushDir)) return Board().GetTile(other.Position(), -pushDir, 1);
        return other.Tile();
    }
};

}  // namespace

REGISTER_TYPE(CollideWithRobotDecision, DecisionBase);
REGISTER_TYPE(CollideWithWallDecision, DecisionBase);
REGISTER_TYPE(TrapDecision, DecisionBase);
REGISTER_TYPE(PushDecision, DecisionBase);
