// How the rules show and tell what happens. Nothing here has any bearing on the course of a match.
#pragma once

#include <string>

#include "arena/Zarn_Tile.h"
#include "foundation/Define.h"
#include "presentation/CameraShakeType.h"
#include "presentation/hud/MessageTypes.h"

class CameraMovement;
class Cheat_Popup;

namespace Sounds {
constexpr auto kSpawn = "Assets/_SFX/ZARN_Soundsource_20200623/character_SPAWN.wav";
constexpr auto kFallInWater = "Assets/_SFX/ZARN_Soundsource_20200623/roma_FalingWater.wav";
constexpr auto kExplosion = "Assets/_SFX/ZARN_Robot_Attack_Effects/Rorev_ImpactSE.wav";
constexpr auto kElectricShock = "Assets/_SFX/Module_Sound/ElectricTrapShock.wav";
constexpr auto kAnchor = "Assets/_SFX/Module_Sound/Anchor.wav";
constexpr auto kGrenade = "Assets/_SFX/Module_Sound/Grenade.wav";
constexpr auto kPernerate = "Assets/_SFX/SFx_200703/PernerateHit.wav";
constexpr auto kModuleBox = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_GET_MODULEBOX.wav";
constexpr auto kDodge = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_DODGE.wav";
constexpr auto kDummyGear = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_DUMMY.mp3";
constexpr auto kHacking = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_HACKING.mp3";
constexpr auto kPowerBeam = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_POWERBEAM.wav";
constexpr auto kRepulsionBlast = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_REPULSIONBLAST.wav";
constexpr auto kSawBlade = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_SAWBLADE.mp3";
constexpr auto kShieldHit = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_SHIELD HIT.wav";
constexpr auto kShockWave = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_SHOCKWAVE.wav";
constexpr auto kTeleport = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_TELEPORT.wav";
constexpr auto kTimeBomb = "Assets/_SFX/ZARN_Soundsource_20200623/Module/module_TIMEBOMB.mp3";
}  // namespace Sounds

// The achievements that are earned in combat.
enum class CombatAchievement {
    DoubleAttackKill = 2000022,
    AmargeddonKill = 2000023,
    SawBladeKill = 2000024,
    ShieldHit = 2000028,
    BombKill = 2000029,
    TimeBombAttached = 2000031,
};

namespace Feedback {

void Sound(const std::string& address, float delay = 0);

Ref<SceneObject> Effect(Define::Effects effect, const Vector3& position);
// The effect moves with its parent.
void EffectOn(Define::Effects effect, Ref<SceneObject> parent, float height = 0);
// Hands a pooled effect or object back, if there is one.
void Return(Ref<SceneObject> pooled);
// The look of a hit by this player; none for a number that nobody has.
Define::Effects HitEffectOf(int playerNumber);

void Blink(const TileList& tiles, BlinkType type = BlinkType::Attack);

// The local player's rig.
Ref<CameraMovement> LocalCamera();
void Shake(CameraShakeType type);

void Feed(MSG2DEventType message, int playerNumber);
void Float(MSG3DEventType message, int playerNumber, int value);
// Empty unless it is open.
Ref<Cheat_Popup> CheatPanel();

void Report(CombatAchievement achievement, int playerNumber);

}  // namespace Feedback
