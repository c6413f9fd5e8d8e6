/*
 * Flies a thrown object along a curve and deals its blast damage on landing. Initialize has to
 * come before DoMove, because the flight starts from the launcher. MoveTo raises isEndMove at the
 * end, and a grenade polls that flag in its fixed update to explode, end the thrower's attack and
 * return to the pool.
 */
#include "robots/modules/Zarn_Projectile.h"

#include "engine/content/Description.h"
#include "robots/AnimationEventHandler.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"

REGISTER_TYPE(Zarn_Projectile, Component);
REGISTER_TYPE(Zarn_Grenades, Zarn_Projectile);

void Zarn_Projectile::Describe(Description<Zarn_Projectile>& type) {
    type.Field("moveTime", &Zarn_Projectile::moveTime);
}

void Zarn_Projectile::Initialize(Ref<Zarn_Robot> thrower, Ref<SceneObject> launcher) {
    owner = thrower;
    launcherRoot = launcher;
    ownerPlayerNumber = thrower->PlayerNumber();
}

Ref<Zarn_Robot> Zarn_Projectile::GetOwner() const {
    if (!owner) Log::Error("GetOwner Error");
    return owner;
}

void Zarn_Projectile::DoMove(Ref<Zarn_Tile> targetTile) {
    // Lowered before the flight starts, since a flag left over from an earlier one would count as
    // a landing.
    isEndMove = false;
    StartRoutine(MoveTo(targetTile));
}

Routine Zarn_Projectile::MoveTo(Ref<Zarn_Tile> targetTile) {
    // The arc's control point: how far along the way it is, and how high above the start.
    constexpr float kPeakAt = 0.3F;
    constexpr float kPeakHeight = 4.5F;
    const Vector3 from = launcherRoot->Position() + kUp;
    // Half the height of the tile plus half that of the object, above the tile's centre, makes the
    // object rest on the surface.
    const Vector3 to = targetTile->sceneObject->Get<Collider>()->WorldCenter() +
                       kUp * (HalfHeight(targetTile->sceneObject) + HalfHeight(sceneObject));
    const Vector3 peak = WithY(Lerp(from, to, kPeakAt), from.y + kPeakHeight);
    for (const auto start = Time::Frame(); Time::Since(start) < moveTime;) {
        const float u = Time::Since(start) / moveTime;
        // Blending two blends gives a quadratic curve that is only drawn towards the peak. On
        // level ground it rises to 2.25 at u = 0.5, half of kPeakHeight.
        sceneObject->SetPosition(Lerp(Lerp(from, peak, u), Lerp(peak, to, u), u));
        co_await NextFrame();
    }
    // The loop ends without reaching u = 1, so the exact end point is set here. A moveTime of 0
    // skips the loop and lands at once.
    sceneObject->SetPosition(to);
    isEndMove = true;
}

void Zarn_Projectile::Blast(Ref<Zarn_Tile> tile, Define::Effects effect, CameraShakeType shake) const {
    constexpr float kEffectHeight = 2.5F;
    Feedback::Effect(effect, tile->Position() + kUp * kEffectHeight);
    Feedback::Shake(shake);
    for (const Ref<Zarn_Robot>& robot : LivingRobotsOn(BlastArea(tile))) {
        const int damage = robot->Tile() == tile ? 2 : 1;
        robot->GetDamage({ownerPlayerNumber, damage, shake, Feedback::HitEffectOf(ownerPlayerNumber), Card::NONE});
    }
}

void Zarn_Projectile::EndOwnersAttack() const {
    if (owner) owner->fsm->aniEventHandler->OnDoneAttackAnimationCallback();
}

void Zarn_Grenades::OnFixedUpdate() {
    if (isEndMove) Explosion(Board().GetTile(sceneObject->Position()));
}

void Zarn_Grenades::Explosion(Ref<Zarn_Tile> targetTile) {
    // Cleared first, so that the next fixed update does not set off a second explosion.
    isEndMove = false;
    Feedback::Sound(Sounds::kGrenade);
    Blast(targetTile, Define::Effects::VFX_ExplosionGrenade, CameraShakeType::Grenade);
    EndOwnersAttack();
    Feedback::Return(sceneObject);
}
