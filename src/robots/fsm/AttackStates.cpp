// The states in which a robot strikes.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "match/GameController.h"
#include "match/SimulationObserver.h"
#include "network/PacketTransmission.h"
#include "robots/AnimationEventHandler.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/combat/BaseAttack.h"
#include "robots/fsm/ICoAction.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

namespace {

// Turns the robot and plays the attack's clip, whose events do the rest.
class AttackState : public StateBase {
    // The state object has no fields of its own; progress, card and attack are kept in the
    // machine. The card is drawn first because the factory needs it to choose the attack.
    void OnEnterState(StateMachine& fsm) const override {
        PacketTransmission::SendAttackPacket(fsm.owner->PlayerNumber(), GameController::instance->gameData.round);
        fsm.BeginActing();
        fsm.isPlayAttackAnimation = false;
        fsm.attackModule = DrawModuleCard(*fsm.owner);
        fsm.attack = AttackFactory::CreateAttackInstance(fsm, fsm.attackModule);
        fsm.aniEventHandler->isDoneAttack = false;
        // The handler looks up fsm.attack when an event fires, and it holds the machine by
        // reference, so OnExitState has to remove it.
        fsm.aniEventHandler->attackHandler = [&fsm](const AttackData& data) { fsm.attack->AttackHandler(data); };
    }

    void Action(StateMachine& fsm, float deltaTime) const override {
        // Once the clip plays, the robot is turned no further and the clip's events take over.
        if (!fsm.isPlayAttackAnimation) RotateToAttackDir(fsm, deltaTime);
    }

    void OnExitState(StateMachine& fsm) const override {
        // Cleared on entry and on exit, so that the end of one attack is not taken for the end of
        // the next.
        fsm.aniEventHandler->isDoneAttack = false;
        // Removed before the order is reset below, because a blow that came later would find no
        // order to read.
        fsm.aniEventHandler->attackHandler = nullptr;
        fsm.behavior.reset();
        fsm.isPlayAttackAnimation = false;
        fsm.lastAttackRobots.clear();
        // The machine lets go of the card as it is handed over. For a plain attack this passes
        // null.
        fsm.owner->moduleCardExcutor->DestroyCard(std::exchange(fsm.attackModule, nullptr));
    }

    static void RotateToAttackDir(StateMachine& fsm, float deltaTime) {
        if (!fsm.TurnToward(fsm.behavior->direction, deltaTime)) return;
        // Set in the same call that completes the turn, so the clip starts once per attack.
        fsm.isPlayAttackAnimation = true;
        // The clip is found by the enumerator's name, so the names in AttackType and in the
        // animator must match.
        fsm.animator->Play(EnumName(fsm.attack->GetAttackType()));
        if (fsm.attackModule) MsgHandleByAttackModuleType(fsm.attackModule->card, fsm.owner->PlayerNumber());
    }

    static Ref<Zarn_ModuleCardBase> DrawModuleCard(const Zarn_Robot& robot) {
        for (const Ref<Zarn_ModuleCardBase>& card : robot.moduleCardExcutor->GetCurEquipNormalCards()) {
            // The first equipped card that is switched on, meant for the Doing time and made for
            // attacks is taken. One attack draws one card, and further matches are left alone.
            if (card->activeType == Zarn_ModuleCardBase::kOn && card->activeTime == ActiveTime::Doing &&
                card->behaviourType == BehaviourType::Attack) {
                return card;
            }
        }
        return nullptr;
    }

    // The teleport and the EMP post their own, when they act.
    static void MsgHandleByAttackModuleType(Card card, int player) {
        switch (card) {
            case Card::CROSSFIRE: return Feedback::Feed(MSG2DEventType::UseCrossFire, player);
            case Card::GRENADES: return Feedback::Feed(MSG2DEventType::UseGrenade, player);
            case Card::PERNERATE: return Feedback::Feed(MSG2DEventType::UsePernerate, player);
            case Card::POWERBEAM: return Feedback::Feed(MSG2DEventType::UsePowerBeam, player);
            case Card::TIMEBOMB: return Feedback::Feed(MSG2DEventType::UseTimeBomb, player);
            case Card::DOUBLEATTACK: return Feedback::Feed(MSG2DEventType::UseDoubleAttack, player);
            // Other cards post nothing here.
            default: return;
        }
    }
};

// After a move: waits until the others stand still, then plays the clip whose event fires the extra card.
class FireWaveState : public StateBase, public ICoAction {
    void OnEnterState(StateMachine& fsm) const override {
        fsm.BeginActing();
        fsm.aniEventHandler->isDoneFireWave = false;
        // The wait may last many frames, so it runs as a routine and entering the state returns at
        // once.
        fsm.StartRoutine(CoAction(fsm));
    }

    void OnExitState(StateMachine& fsm) const override { fsm.aniEventHandler->isDoneFireWave = false; }

    Routine CoAction(StateMachine& fsm) const override {
        co_await WaitUntil([&fsm] { return IsStopAllRobots(fsm.owner); });
        // Done only after the wait, when the pushes of the move are over. A robot that the move
        // left Immune becomes a candidate again, so the wave can push it. The owner keeps its
        // role.
        for (const Ref<Zarn_Robot>& robot : Board().robotsInArena) {
            if (robot != fsm.owner) robot->pushType = PushType::PushedCandidate;
        }
        fsm.PlayClip("FireWave");
    }

    static bool IsStopAllRobots(Ref<Zarn_Robot> me) {
        return std::ranges::all_of(Board().robotsInArena, [&](Ref<Zarn_Robot> robot) {
            // The owner is passed over, since waiting for its own flag could hold up its own
            // action. If it is alone in the arena, the wait ends at once.
            return robot == me || SimulationObserver::Instance->IsRobotBehaviourFlagOff(robot->PlayerNumber());
        });
    }
};

}  // namespace

// Both classes sit in an unnamed namespace, so other code cannot name them; registration is what
// offers them as a StateBase.
REGISTER_TYPE(AttackState, StateBase);
REGISTER_TYPE(FireWaveState, StateBase);
