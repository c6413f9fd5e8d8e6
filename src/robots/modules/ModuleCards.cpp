// The nineteen cards. What a switchable one does is in the attack that AttackFactory makes for it.
#include "engine/content/Description.h"
#include "match/GameController.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardBase.h"

namespace {

using AddOns = Zarn_RobotAddOnsManager;
using Define::Effects;

// A card of this family only names the kind of its attack. Several cards share one kind, as the
// grenades and the time bomb share Throw, so the kind alone does not identify the card.
template <AttackType kType>
class SwitchableModule : public IActiveModuleCard {
    AttackType GetAttackType() const override { return kType; }
};

class Zarn_Module_CrossFire : public SwitchableModule<AttackType::Attack> {};
class Zarn_Module_DoubleAttack : public SwitchableModule<AttackType::DoubleAttack> {};
class Zarn_Module_Grenades : public SwitchableModule<AttackType::Throw> {};
class Zarn_Module_PernerateAttack : public SwitchableModule<AttackType::Attack> {};
class Zarn_Module_PowerBeam : public SwitchableModule<AttackType::Push> {};
class Zarn_Module_TimeBomb : public SwitchableModule<AttackType::Throw> {};
class Zarn_Module_Teleport : public SwitchableModule<AttackType::Teleport> {};
class Zarn_Module_EMP : public SwitchableModule<AttackType::EMP> {};

// Keeps one flag of its robot raised.
template <bool AddOns::*kFlag>
class ArmingModule : public IAddOnsModule {
public:
    // The flag is a template argument, so each card type is bound to its own member of the add-ons
    // manager. The first star follows the reference to the manager and the .* then picks the flag.
    void OnPickupModule() override { *owner->addOnsMgr.*kFlag = true; }
    void SetOff() override { *owner->addOnsMgr.*kFlag = false; }
};

using Zarn_Module_SteeringNozzle = ArmingModule<&AddOns::IsSteeringNozzleOn>;
using Zarn_Module_Dodge = ArmingModule<&AddOns::isDodgeOn>;
using Zarn_Module_Hacking = ArmingModule<&AddOns::isHackingOn>;
using Zarn_Module_DummyGear = ArmingModule<&AddOns::isDummyGearOn>;

// The override must call the base version, which is what raises the flag.
class Zarn_Module_Anchor : public ArmingModule<&AddOns::isHaveAnchor> {
    void OnPickupModule() override {
        Log::Info("Pick up anchor module");
        ArmingModule::OnPickupModule();
    }
};

class Zarn_Module_Bomb : public ArmingModule<&AddOns::isHaveBomb> {
    void OnPickupModule() override {
        Log::Info("Pick up bomb module");
        ArmingModule::OnPickupModule();
    }
};

// Does not cut in the round in which it is picked up.
class Zarn_Module_SawBlade : public ArmingModule<&AddOns::isHaveSawBlade> {
    // Puts off raising the flag until the simulation phase is over. A card picked up outside that
    // phase has nothing to wait for.
    void OnPickupModule() override { StartRoutine(ArmAfterSimulation()); }

    void SetOff() override {
        // Ends a wait that is still running; otherwise a card taken off during the simulation
        // would raise its flag afterwards with no card behind it.
        StopAllRoutines();
        ArmingModule::SetOff();
    }

    Routine ArmAfterSimulation() {
        co_await WaitUntil([] { return GameController::PhaseType() != Define::Phase::Simulation; });
        ArmingModule::OnPickupModule();
    }
};

// The shield and the armageddon count as used when picked up, and stay in their slots until they run out.
class Zarn_Module_Shield : public IAddOnsModule {
    // The slots store a card only after this call, so the DestroyCard within OnUseCard comes too
    // early to take this one away.
    void OnPickupModule() override {
        OnUseCard();
        Feedback::Feed(MSG2DEventType::UseShield, owner->PlayerNumber());
        owner->addOnsMgr->SetShieldPoints(AddOns::kFullShield);
    }

    void SetOff() override {
        // Leaves a shield that is already used up alone, so the points are not set to zero a
        // second time.
        if (owner->addOnsMgr->ShieldPoints() != 0) owner->addOnsMgr->SetShieldPoints(0);
    }
};

// Fires nothing itself. It leaves the number of strikes and the player in the game data, and each
// missile reads that player when it explodes, to know whom to credit. Taking the card off clears
// both values.
class Zarn_Module_Amargeddon : public IAddOnsModule {
    static constexpr int kStrikes = 8;

    void OnPickupModule() override {
        OnUseCard();
        Feedback::Feed(MSG2DEventType::UseAmargeddon, owner->PlayerNumber());
        CallStrikes(kStrikes, owner->PlayerNumber());
    }

    void SetOff() override { CallStrikes(0, 0); }

    static void CallStrikes(int count, int player) {
        GameController::instance->gameData.AmargeddonCount = count;
        GameController::instance->gameData.AmargeddonPlayer = player;
    }
};

// The show that the two wave cards have in common: the feed message, the effect on the robot, the
// sound and the camera shake. It touches no other robot.
void PlayWave(const Zarn_Robot& robot, MSG2DEventType message, Effects effect, const char* sound,
              CameraShakeType shake) {
    constexpr float kHeight = 0.1F;
    Feedback::Feed(message, robot.PlayerNumber());
    Feedback::EffectOn(effect, robot.sceneObject, kHeight);
    Feedback::Sound(sound);
    Feedback::Shake(shake);
}

class Zarn_Module_ShockWave : public Zarn_ExtraModuleCard {
    void Activated() override {
        OnUseCard();
        Log::Info("Active ShockWave~");
        PlayWave(*owner, MSG2DEventType::UseShockWave, Effects::VFX_Shockwave, Sounds::kShockWave,
                 CameraShakeType::ShockWave);

        const int player = owner->PlayerNumber();
        const TileList around = TilesAround(owner->Tile());
        // Each hit does 1 damage and is queued on its victim, not applied here. It names the
        // player but no card.
        for (const Ref<Zarn_Robot>& robot : LivingRobotsOn(around)) {
            robot->GetDamage({player, 1, CameraShakeType::ShockWave, Feedback::HitEffectOf(player), Card::NONE});
        }
        Feedback::Blink(around);
    }
};

// Pushes the living robots around its owner one tile away from it. It only leaves the push on each
// robot's machine; the movement itself is done by KnockbackState.
class Zarn_Module_RepulsionBlast : public Zarn_ExtraModuleCard {
    void Activated() override {
        OnUseCard();
        Log::Info("Active RepulsionBlast module");
        PlayWave(*owner, MSG2DEventType::UseRepulsionBlast, Effects::VFX_Repulsionblast, Sounds::kRepulsionBlast,
                 CameraShakeType::RepulsionBlast);

        for (const Ref<Zarn_Robot>& robot : LivingRobotsOn(BlastArea(owner->Tile()))) {
            const Vector3 away = LevelDirection(owner->Position(), robot->Position());
            // The blast area may hold the owner too, who is not pushed. A robot with no free tile
            // behind it is passed over before anything on it is changed.
            if (robot == owner || !Board().IsCanMoveNextTile(robot->Position(), away)) continue;
            // KnockbackState turns the candidate into Pushed when it takes up the push.
            robot->pushType = PushType::PushedCandidate;
            robot->fsm->isKnockback = true;
            // Replaces a push that was still pending, so the latest one counts.
            robot->fsm->knockbackInfor.emplace(owner->sceneObject, away, robot->Tile(), 1, CameraShakeType::None);
        }
    }
};

}  // namespace

// Each card is registered under the family whose interface it implements; the helper templates
// between them are not registered.
REGISTER_TYPE(Zarn_Module_CrossFire, IActiveModuleCard);
REGISTER_TYPE(Zarn_Module_DoubleAttack, IActiveModuleCard);
REGISTER_TYPE(Zarn_Module_Grenades, IActiveModuleCard);
REGISTER_TYPE(Zarn_Module_PernerateAttack, IActiveModuleCard);
REGISTER_TYPE(Zarn_Module_PowerBeam, IActiveModuleCard);
REGISTER_TYPE(Zarn_Module_TimeBomb, IActiveModuleCard);
REGISTER_TYPE(Zarn_Module_Teleport, IActiveModuleCard);
REGISTER_TYPE(Zarn_Module_EMP, IActiveModuleCard);
REGISTER_TYPE(Zarn_Module_SteeringNozzle, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_Dodge, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_Hacking, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_DummyGear, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_Anchor, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_Bomb, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_SawBlade, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_Shield, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_Amargeddon, IAddOnsModule);
REGISTER_TYPE(Zarn_Module_ShockWave, Zarn_ExtraModuleCard);
REGISTER_TYPE(Zarn_Module_RepulsionBlast, Zarn_ExtraModuleCard);
