/*
 * Spends the passive cards that a robot has armed, and keeps its shield points. A card used here
 * is armed by a public flag; the method that spends it clears the flag first, so it acts once per
 * arming, and then plays its effect. Anchor, bomb and dummy gear are also passed to the card
 * excutor as used, while a bomb spent through IsHaveBomb has its card destroyed instead. Shield
 * points go straight on to the owner's panel and bubble.
 */
#include "robots/Zarn_RobotAddOnsManager.h"

#include <algorithm>
#include <utility>

#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/DeathStates.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

using Define::Effects;

Zarn_RobotAddOnsManager::Zarn_RobotAddOnsManager(Ref<Zarn_ModuleCardExcutor> excutor, Ref<Zarn_Robot> robot)
    : moduleCardExcutor_(excutor), owner_(robot) {
    robot->isInitAddOnMgr = true;
}

void Zarn_RobotAddOnsManager::SetShieldPoints(int value) {
    shieldPoints_ = std::max(value, 0);
    owner_->panel->RenewShield(shieldPoints_);
    // The bubble comes at 2 points, stays at 1 and goes at 0; a rise from 0 to 1 shows none.
    if (shieldPoints_ == kFullShield) owner_->ShieldEffectOn(true);
    if (shieldPoints_ == 0) owner_->ShieldEffectOn(false);
}

// A second call in a row returns false, so a caller must keep the answer.
bool Zarn_RobotAddOnsManager::IsHackingOn() {
    if (!std::exchange(isHackingOn, false)) return false;
    Feedback::Sound(Sounds::kHacking);
    Feedback::Effect(Effects::VFX_HackingModule, owner_->Position());
    return true;
}

bool Zarn_RobotAddOnsManager::IsHaveBomb() {
    if (!std::exchange(isHaveBomb, false)) return false;
    Feedback::Effect(Effects::VFX_ExplosionTimebomb, owner_->Position() + kUp);
    Feedback::Sound(Sounds::kExplosion);
    moduleCardExcutor_->DestroyCard(Card::BOMB);
    return true;
}

void Zarn_RobotAddOnsManager::UseAnchorModule() {
    if (!std::exchange(isHaveAnchor, false)) return;
    moduleCardExcutor_->UseCard(Card::ANCHOR, MSG2DEventType::UseAnchor);
    Feedback::Effect(Effects::VFX_Anchor, owner_->Position() + kUp * (Board().tileScale.y * 1.1F + 0.5F));
    Feedback::Sound(Sounds::kAnchor);
}

void Zarn_RobotAddOnsManager::UseBombModule() {
    // After a fall there is no blast, and the flag stays set.
    if (!isHaveBomb || owner_->fsm->prevState.As<FallState>()) return;
    isHaveBomb = false;
    moduleCardExcutor_->UseCard(Card::BOMB, MSG2DEventType::UseBomb);

    const int player = owner_->PlayerNumber();
    const TileList area = BlastArea(owner_->Tile());
    Feedback::Blink(area);
    for (const Ref<Zarn_Robot>& robot : LivingRobotsOn(area)) {
        if (robot == owner_) continue;
        robot->GetDamage({player, 1, CameraShakeType::Bomb, Feedback::HitEffectOf(player), Card::BOMB});
    }
    Feedback::Effect(Effects::VFX_ExplosionTimebomb, owner_->Position());
}

void Zarn_RobotAddOnsManager::UseDummyGearModule() {
    if (!std::exchange(isDummyGearOn, false)) return;
    moduleCardExcutor_->UseCard(Card::DUMMYGEAR, MSG2DEventType::UseDummy);
    Feedback::Effect(Effects::VFX_DummyGearModule, owner_->Tile()->Position() + kUp * 2.0F);
    Feedback::Sound(Sounds::kDummyGear);
}
