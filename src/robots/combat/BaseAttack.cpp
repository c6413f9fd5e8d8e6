/*
 * Holds what the attacks share: access to the order, the tiles in its range, the damage record and
 * the muzzle effects. AttackState binds the clip's attack events to AttackHandler, which settles
 * the card and then passes the blow to the subclass's Strike. Robot and order are read from the
 * state machine on each call, so the helpers that use the order work only until AttackState resets
 * it on exit.
 */
#include "robots/combat/BaseAttack.h"

#include "arena/Zarn_PrefabFactory.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerInfo.h"
#include "network/PacketTransmission.h"
#include "presentation/effects/Zarn_ParticleManager.h"
#include "presentation/sound/Zarn_RobotAudioController.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/combat/AttackData.h"
#include "robots/fsm/StateMachine.h"

// Without a card, or with one that is not an IActiveModuleCard, this is the plain Attack.
// AttackState plays the clip named after the result.
AttackType BaseAttack::GetAttackType() const {
    const auto card = moduleCard_.As<IActiveModuleCard>();
    return card ? card->GetAttackType() : AttackType::Attack;
}

void BaseAttack::AttackHandler(const AttackData& attackData) {
    // The flag is set before OnUseCard runs, so a clip with three attack events uses the card once
    // and strikes three times.
    if (moduleCard_ && !std::exchange(isCardUsed_, true)) moduleCard_->OnUseCard();
    Strike(attackData);
}

Zarn_Robot& BaseAttack::Robot() const {
    return *fsm_.owner;
}

const Zarn_RobotBehavior& BaseAttack::Order() const {
    return fsm_.behavior.value();
}

TileList BaseAttack::Line(const Vector3& direction) const {
    return Board().GetTiles(fsm_.Position(), direction, Order().behaviourPoints);
}

Ref<Zarn_Tile> BaseAttack::TargetTile() const {
    return Board().GetTile(fsm_.Position(), Order().direction, Order().behaviourPoints);
}

AttackInfo BaseAttack::CreateAttackInfo(const AttackData& attackData) const {
    return {Robot().PlayerNumber(), attackData.damage * RangeFactor(Order().behaviourPoints),
            attackData.cameraShakeType, Robot().playerInfo->GetHitEffect(), Card::NONE};
}

void BaseAttack::PlayMuzzleEffect(const Zarn_Robot& robot, const AttackData& attackData,
                                  const Zarn_RobotBehavior* behavior) {
    const bool growsWithRange = behavior && attackData.cameraShakeType == CameraShakeType::EMP;
    for (const Ref<EffectData>& row : attackData.effectData) {
        // A row without a robotType applies to every robot.
        if (row->robotType && row->robotType != robot.playerInfo->robotType) continue;
        // With a scaleMultValue of 0.5, an EMP order of 3 points plays at scale 1.5.
        const float scale = growsWithRange ? row->scaleMultValue * static_cast<float>(behavior->behaviourPoints) : 1;
        Zarn_ParticleManager::Instance->PlayParticle(Zarn_PrefabFactory::S->PopEffect(row->effectType),
                                                     robot.sceneObject->Child(row->launchPointPath), true, scale);
    }
    if (attackData.audioClip) robot.audioController->PlayOneShot(attackData.audioClip);
}

void BaseAttack::BlinkTiles(const TileList& tiles) const {
    Feedback::Blink(tiles);
}

void BaseAttack::ReportHit() const {
    PacketTransmission::SendAttackSuccessPacket(Robot().PlayerNumber(), GameController::instance->gameData.round);
}
