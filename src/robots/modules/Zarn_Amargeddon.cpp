/*
 * Flies one missile down to a tile and hurts the living robots in the blast area around it. Init
 * must follow each enabling, as it places the missile, switches its collider on and starts Fly. A
 * touch or the end of the flight leads to Explode, whichever comes first.
 */
#include "robots/modules/Zarn_Amargeddon.h"

#include "engine/content/Description.h"
#include "match/GameController.h"
#include "match/phases/Simulation.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"

REGISTER_TYPE(Zarn_Amargeddon, Component);

void Zarn_Amargeddon::Describe(Description<Zarn_Amargeddon>& type) {
    type.Field("speed", &Zarn_Amargeddon::speed).Field("height", &Zarn_Amargeddon::height);
}

// Until Init it lies wherever its last flight ended, and must not go off there.
void Zarn_Amargeddon::OnEnable() {
    isTriggered = false;
    sceneObject->Get<Collider>()->SetEnabled(false);
}

void Zarn_Amargeddon::Init(Ref<Zarn_Tile> target) {
    // The tangent of the 70 degrees at which it comes down.
    constexpr float kSlope = 2.7474773F;
    targetTile = target;
    const Vector3 aim = WithY(target->Position(), HalfHeight(target->sceneObject));
    // At a height of 30 the missile starts 30 / 2.747, about 10.9 units, to the side, which gives
    // the 70 degrees.
    sceneObject->SetPosition(aim + Vector3(height / kSlope, height + HalfHeight(sceneObject), 0));
    sceneObject->LookAt(target->Position());
    sceneObject->Get<Collider>()->SetEnabled(true);
    StartRoutine(Fly(aim));
}

Routine Zarn_Amargeddon::Fly(Vector3 target) {
    // Stops within one step of the target, so the speed cannot carry it past.
    while (Distance(sceneObject->Position(), target) > speed * Time::kStep) {
        sceneObject->SetPosition(MoveTowards(sceneObject->Position(), target, speed * Time::kStep));
        co_await NextFixedStep();
    }
    // It has met nothing, for the floor there has fallen away. The phase is waiting all the same.
    Explode();
}

void Zarn_Amargeddon::OnTriggerEnter(Ref<Collider> other) {
    const std::string& tag = other->sceneObject->tag;
    if (tag == "Tile" || tag == "Robot" || tag == "Killbot") Explode();
}

void Zarn_Amargeddon::Explode() {
    constexpr float kEffectHeight = 2.2F;
    // Both the flight and a touch can end up here, and a missile may touch several things. Only
    // the first call counts, so the damage and the report to the phase happen once.
    if (std::exchange(isTriggered, true)) return;
    Feedback::Effect(Define::Effects::VFX_ExplosionArmageddon, targetTile->Position() + kUp * kEffectHeight);
    Feedback::Sound(Sounds::kExplosion);
    Feedback::Shake(CameraShakeType::Amargeddon);

    const int player = GameController::instance->gameData.AmargeddonPlayer;
    for (const Ref<Zarn_Robot>& robot : LivingRobotsOn(BlastArea(targetTile))) {
        robot->GetDamage({player, 1, CameraShakeType::Amargeddon, Feedback::HitEffectOf(player), Card::AMARGEDDON});
    }
    if (const auto phase = GameController::instance->CurrentPhase().As<Simulation>()) phase->OnAmargeddonExploded();
    Feedback::Return(sceneObject);
}
