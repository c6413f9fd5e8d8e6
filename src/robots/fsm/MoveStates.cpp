// The states in which a robot travels, of its own will or not.
#include "arena/Zarn_PrefabFactory.h"
#include "engine/content/Description.h"
#include "match/GameController.h"
#include "match/SimulationObserver.h"
#include "presentation/effects/Zarn_ParticleManager.h"
#include "robots/AnimationEventHandler.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/combat/AttackData.h"
#include "robots/combat/KillbotMoveController.h"
#include "robots/fsm/HitStates.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

namespace {

using Define::Effects;

// Carries out a move order. A move that a collision or a hit has interrupted enters it again.
class RobotMoveState : public StateBase {
    // An empty startTile marks a fresh order; one that is still set means the move was cut off,
    // and the controller it already has goes on. The early return keeps a resumed move from
    // blinking its tiles, spending a card or building a controller a second time. Resume needs the
    // moveController of the first entry to be still there.
    void OnEnterState(StateMachine& fsm) const override {
        fsm.isMoving = true;
        fsm.isDoneMove = false;
        fsm.BeginActing();
        fsm.PlayClip("Movement", 0.01F);
        if (fsm.startTile) return fsm.moveController->Resume();

        fsm.startTile = fsm.owner->Tile();
        BlinkTileInAttackType(fsm);
        // The steering nozzle is spent as the diagonal move begins, not when it ends, and a
        // straight move leaves the card in its slot.
        if (Zarn_ModuleCardExcutor& slots = *fsm.owner->moduleCardExcutor;
            CheckUseSteeringNozzleModule(slots, fsm.behavior->direction)) {
            slots.UseCard(Card::STEERINGNOZZLE, MSG2DEventType::UseSteeringNozzle);
        }
        // Both kinds are held through the same MoveController pointer, so Action and Resume need
        // not know who steers the robot.
        if (fsm.owner->IsComputer()) {
            fsm.moveController = std::make_unique<KillbotMoveController>(fsm, fsm.moveSpeed);
        } else {
            fsm.moveController = std::make_unique<MoveController>(fsm, fsm.moveSpeed);
        }
    }

    void Action(StateMachine& fsm, float deltaTime) const override { fsm.moveController->Update(deltaTime); }
    void OnExitState(StateMachine& fsm) const override { fsm.isDoneMove = false; }

    // Shows the path ahead as under attack, since a robot with a raised saw blade cuts those it
    // runs into. Without the blade nothing blinks.
    static void BlinkTileInAttackType(const StateMachine& fsm) {
        if (!fsm.owner->addOnsMgr->isHaveSawBlade) return;
        Feedback::Blink(Board().GetTiles(fsm.Position(), fsm.behavior->direction, fsm.behavior->behaviourPoints));
    }

    static bool CheckUseSteeringNozzleModule(const Zarn_ModuleCardExcutor& slots, const Vector3& moveDir) {
        return slots.IsHaveModuleCard(Card::STEERINGNOZZLE) && IsDiagonalDirection(moveDir);
    }

    // Compares the direction with the axis nearest to it and allows 5 degrees of error. (1, 0, 0)
    // is 0 degrees off and counts as straight; (1, 0, 1) is 45 degrees off and counts as diagonal.
    static bool IsDiagonalDirection(const Vector3& direction) {
        constexpr float kStraight = 5;
        return Angle(direction, NearestAxis(direction)) > kStraight;
    }
};

// A short slide out and back at the end of a move or a knock-back.
class StopState : public StateBase {
public:
    static void Describe(Description<StopState>& type) {
        type.Field("slidingDist", &StopState::slidingDist_).Field("slidingTime", &StopState::slidingTime_);
    }

private:
    // Ends the order by dropping the behaviour, then sets up the slide from where the robot
    // stands. The slide follows MoveDir, which outlives the behaviour, so it works after a
    // knock-back too.
    void OnEnterState(StateMachine& fsm) const override {
        fsm.BeginActing();
        fsm.aniEventHandler->isDoneStop = false;
        fsm.PlayClip("Stop");
        fsm.behavior.reset();
        fsm.isMoving = false;
        fsm.startPos = fsm.Position();
        fsm.destPos = fsm.startPos + fsm.MoveDir() * slidingDist_;
        fsm.elapsedTime = 0;
    }

    // PingPong runs from 0 to 1 and back while the time runs once. With a slidingTime of 0.2, the
    // robot is halfway out at 0.05 s, fully out at 0.1 s and halfway back at 0.15 s. With a time
    // of 0 the first step goes straight to the else branch, so nothing is divided by zero.
    void Action(StateMachine& fsm, float deltaTime) const override {
        if (!fsm.destPos) return;
        fsm.elapsedTime += deltaTime;
        if (fsm.elapsedTime < slidingTime_) {
            fsm.sceneObject->SetPosition(
                Lerp(fsm.startPos, *fsm.destPos, PingPong(2 * fsm.elapsedTime / slidingTime_, 1)));
        } else {
            // The last step rarely falls exactly on the end of the slide, so the start position is
            // restored outright. Clearing destPos then turns the later steps into no-ops.
            fsm.sceneObject->SetPosition(fsm.startPos);
            fsm.destPos.reset();
        }
    }

    void OnExitState(StateMachine& fsm) const override {
        fsm.aniEventHandler->isDoneStop = false;
        // KnockbackState uses destPos as well, so a slide that is cut short must not leave its
        // target behind.
        fsm.destPos.reset();
    }

    // Settings of the shared asset, the same for each robot in this state. The progress of a slide
    // is kept on the StateMachine.
    float slidingDist_ = 0;
    float slidingTime_ = 0;
};

// Brings a robot whose movement was cut off to the centre of a tile.
class WalkToState : public StateBase {
    // Puts a new controller in place of the one from the interrupted move and walks at half speed:
    // 3.5 units per second at the default moveSpeed of 7.
    void OnEnterState(StateMachine& fsm) const override {
        fsm.isMoving = true;
        fsm.BeginActing();
        fsm.PlayClip("Movement");
        fsm.moveController = std::make_unique<WalkToController>(fsm, fsm.moveSpeed / 2);
    }

    void Action(StateMachine& fsm, float deltaTime) const override { fsm.moveController->Update(deltaTime); }
    void OnExitState(StateMachine& fsm) const override { fsm.isDoneWalkTo = false; }
};

// Slides a pushed robot to its target tile at constant speed. The push must be on the machine
// before entry, for value() throws on an empty knockbackInfor. It stays there until the robot
// lands or CancelKnockback drops it.
class KnockbackState : public StateBase {
    void OnEnterState(StateMachine& fsm) const override {
        Zarn_Robot& robot = *fsm.owner;
        // A reference into the machine's own record, so knockbackInfor must not be reset before
        // this method is through with it.
        const KnockbackInfor& push = fsm.knockbackInfor.value();
        fsm.BeginActing();
        fsm.isMoving = true;
        fsm.isKnockback = false;
        CreditPusher(robot);
        ChangePushType(robot);

        robot.SoundPlay("guard");
        fsm.PlayClip("Knockback");
        Feedback::Effect(Effects::VFX_RobotCollision, robot.GetCenterPosition());

        // A push that names a start tile goes one tile on from there, whatever its range says.
        // Otherwise the range counts from where the robot stands.
        const Ref<Zarn_Tile> target = push.startTile ? Board().GetTile(push.startTile, push.direction, 1)
                                                     : Board().GetTile(fsm.Position(), push.direction, push.range);
        fsm.startPos = fsm.Position();
        fsm.destPos = CentreOf(target, fsm.startPos);
        fsm.SetMoveDir(push.direction);
        fsm.elapsedTime = 0;
        // At the default speed of 8, a push over 2 units takes 0.25 s. A distance of zero gives a
        // time of zero, and Action then lands the robot on its first step without dividing.
        fsm.moveTime = Distance(fsm.startPos, *fsm.destPos) / fsm.knockbackSpeed;
        if (fsm.collisionData && push.pusher) fsm.Face(push.pusher->Position() - fsm.Position());
    }

    void Action(StateMachine& fsm, float deltaTime) const override {
        // The robot that this one has run into has taken the push over.
        if (!fsm.destPos) return;
        if (fsm.elapsedTime < fsm.moveTime) {
            fsm.sceneObject->SetPosition(Lerp(fsm.startPos, *fsm.destPos, fsm.elapsedTime / fsm.moveTime));
            fsm.elapsedTime += deltaTime;
            return;
        }
        // The position must be set first, because CancelKnockback clears destPos.
        fsm.sceneObject->SetPosition(*fsm.destPos);
        fsm.CancelKnockback();
        fsm.isMoving = false;
        fsm.isDoneKnockback = true;
    }

    void OnExitState(StateMachine& fsm) const override { fsm.isDoneKnockback = false; }

    // Blames the current pusher only if no attacker is on record yet, where 0 stands for nobody.
    // An earlier attacker keeps the credit, and in sudden death no pusher gets it.
    static void CreditPusher(Zarn_Robot& robot) {
        const Ref<Zarn_Robot> pusher = SimulationObserver::Instance->currentPusher;
        if (robot.lastAttackPlayer == 0 && pusher && GameController::PhaseType() != Define::Phase::SuddenDeath) {
            robot.lastAttackPlayer = pusher->PlayerNumber();
        }
    }

    // The order of the two checks matters. A candidate becomes Pushed here and Immune at its next
    // push; with the checks swapped it would run through both in one call.
    static void ChangePushType(Zarn_Robot& robot) {
        if (robot.pushType == PushType::Pushed) robot.pushType = PushType::Immune;
        if (robot.pushType == PushType::PushedCandidate) robot.pushType = PushType::Pushed;
    }
};

// The bump, in which PushDecision judges who gives way.
class CollideWithRobotState : public StateBase {
    // Needs collisionData to be set. Only a moving robot that is not sawn plays the bump; for the
    // others the done flag is raised at once, as there is no bump clip to wait for.
    void OnEnterState(StateMachine& fsm) const override {
        const bool isSawn = fsm.collisionData->isHaveSawblade;
        const bool playsBump = fsm.isMoving && !isSawn;
        fsm.aniEventHandler->isDoneCollideWithRobot = !playsBump;
        if (playsBump) fsm.PlayClip("CollideWithRobot");
        if (isSawn) TakeSawBladeHit(fsm, *fsm.collisionData);
    }

    void OnExitState(StateMachine& fsm) const override {
        fsm.aniEventHandler->isDoneCollideWithRobot = false;
        fsm.isDonePushDecision = false;
    }

    // Applies the cut at once through TakeHits instead of queueing it. The damage comes from the
    // behaviour points in the collision record, so attackInfo carries 0 and serves to name the
    // attacker and the card.
    static void TakeSawBladeHit(StateMachine& fsm, const CollisionData& record) {
        Zarn_Robot& robot = *fsm.owner;
        Zarn_Robot& other = *record.robot->Get<Zarn_Robot>();
        other.moduleCardExcutor->UseCard(Card::SAWBLADE, MSG2DEventType::UseSawBlade);
        fsm.attackInfo.emplace(other.PlayerNumber(), 0, CameraShakeType::SawBlade, Card::SAWBLADE);
        // Unlike a push, a cut replaces an attacker who is already on record.
        robot.lastAttackPlayer = other.PlayerNumber();
        const int hits = robot.TakeHits(RangeFactor(record.behaviorPoints));
        fsm.PlayClip(DamagedState::GetAnimationClipName(hits));
        PlaySawbladeHitEffect(robot);
    }

    static void PlaySawbladeHitEffect(const Zarn_Robot& robot) {
        Feedback::Effect(Effects::VFX_SawbladeHit, robot.GetCenterPosition() + robot.sceneObject->Forward());
        Zarn_ParticleManager::Instance->PlayParticle(Zarn_PrefabFactory::S->PopEffect(Effects::VFX_SawbladeMark), true,
                                                     robot.sceneObject);
        Feedback::Sound(Sounds::kSawBlade);
    }
};

}  // namespace

// The states sit in an unnamed namespace, so other sources cannot name them and reach them as
// StateBase.
REGISTER_TYPE(RobotMoveState, StateBase);
REGISTER_TYPE(StopState, StateBase);
REGISTER_TYPE(WalkToState, StateBase);
REGISTER_TYPE(KnockbackState, StateBase);
REGISTER_TYPE(CollideWithRobotState, StateBase);
