/*
 * Moves a pooled bolt in a straight line and damages the robots whose colliders it enters. Leaving
 * the pool starts its timer, Init gives it a direction and a lane and lets it move, and the
 * timer's end stops the lane's blinking and returns the bolt to the pool.
 */
#include "arena/hazards/Zarn_Ballista.h"

#include "arena/Zarn_PrefabFactory.h"
#include "engine/content/Description.h"
#include "engine/physics/Collider.h"
#include "foundation/managers/PoolManager.h"
#include "robots/Zarn_Robot.h"
#include "robots/combat/HitRecords.h"

namespace {
// In degrees, so a full turn takes 24 fixed steps.
constexpr float kSpinPerStep = 15;
}

REGISTER_TYPE(Zarn_Ballista, Component);

void Zarn_Ballista::Describe(Description<Zarn_Ballista>& type) {
    type.Field("speed", &Zarn_Ballista::speed).Field("destroyTime", &Zarn_Ballista::destroyTime);
}

void Zarn_Ballista::OnEnable() {
    // The timer of an earlier activation, such as the filling of the pool, must not cut this flight short.
    CancelCalls();
    CallAfter(destroyTime, [this] { DelayedDestroy(); });
}

void Zarn_Ballista::Init(const Vector3& dir, const TileList& lane) {
    moveDir = dir;
    sceneObject->SetRotation(LookRotation(dir));
    targetTiles = lane;
    isInitialized = true;
}

void Zarn_Ballista::OnFixedUpdate() {
    if (!isInitialized) return;
    sceneObject->SetPosition(sceneObject->Position() + moveDir * (Time::kStep * speed));
    // Multiplying on the right spins the bolt about its own forward axis, so it keeps pointing
    // along moveDir.
    sceneObject->SetRotation(sceneObject->Rotation() * AngleAxis(kSpinPerStep, kForward));
}

void Zarn_Ballista::OnTriggerEnter(Ref<Collider> other) {
    if (const Ref<Zarn_Robot> robot = other->sceneObject->Get<Zarn_Robot>()) {
        robot->GetDamage(AttackInfo(0, 1, CameraShakeType::Ballista, Card::NONE));
    }
}

void Zarn_Ballista::DelayedDestroy() {
    // A bolt that is already inactive must not be pushed into the pool again.
    if (!sceneObject->IsActive()) return;
    for (const Ref<Zarn_Tile>& tile : targetTiles) {
        tile->SetDefaultBlinkOption();
        tile->SetBlinkOn(false);
    }
    // The bolt's next activation comes before its next Init, and until then it must stand still
    // instead of flying along the old direction.
    isInitialized = false;
    sceneObject->SetRotation(kNoRotation);
    Zarn_PrefabFactory::S->PushObject(sceneObject->Get<Poolable>());
}
