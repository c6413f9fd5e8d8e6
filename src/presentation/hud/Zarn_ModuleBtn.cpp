/*
 * Drives one slot's button: its sprites, its spinning frame, its slide in and out, and the tap
 * that switches its card. EquipModule and UnEquipModule keep the card, the flags and the sprites
 * in step. A tap passes the checks in OnClickModuleBtn and then goes to Switch, which either sends
 * a packet or calls the robot's card slots directly. The player whose card is switched is the
 * owner held by Zarn_PlayerUI, so that must be set before a switch.
 */
#include "presentation/hud/Zarn_ModuleBtn.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "foundation/options/MatchMode.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/phases/SelectBehaviour.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_ModuleDescriptionInfos.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

namespace {

constexpr float kSlideDistance = 200;
constexpr float kSlideSpeed = 1000;
constexpr float kFrameDegreesPerSecond = 150;
// So that a double tap does not switch a card on and off again.
constexpr float kSecondsBetweenPresses = 1;

}  // namespace

REGISTER_TYPE(Zarn_ModuleBtn, Component);

void Zarn_ModuleBtn::Describe(Description<Zarn_ModuleBtn>& type) {
    type.Field("slotNumber", &Zarn_ModuleBtn::slotNumber)
        .Operation("OnClickModuleBtn", &Zarn_ModuleBtn::OnClickModuleBtn);
}

void Zarn_ModuleBtn::OnWake() {
    button = sceneObject->Get<Button>();
    iconImage = sceneObject->Child("Icon")->Get<Sprite>();
    frameImage = sceneObject->Child("Frame")->Get<Sprite>();
    shownHeight_ = sceneObject->LocalPosition().y;
    // This comes last because it already uses the button and both sprites found above.
    UnEquipModule();
}

void Zarn_ModuleBtn::OnFixedUpdate() {
    if (!isActive) return;
    const Ref<SceneObject> frame = frameImage->sceneObject;
    // At 150 degrees per second a full turn takes 2.4 s. Normalizing keeps rounding errors from
    // building up over many small rotations.
    frame->SetLocalRotation(glm::normalize(frame->LocalRotation() * Euler(0, 0, kFrameDegreesPerSecond * Time::kStep)));
}

void Zarn_ModuleBtn::ModuleIconInit() {
    iconImage->SetName(EnumName(Card::NONE));
    button->SetAllSprites(Zarn_ModuleDescriptionInfos::BodySprite(SkillType::None));
    frameImage->SetName("NoneFrame");
}

void Zarn_ModuleBtn::ModuleIconUpdate(Card newModule, ModuleType moduleType, SkillType skillType) {
    iconImage->SetName(EnumName(newModule));
    button->SetAllSprites(Zarn_ModuleDescriptionInfos::BodySprite(skillType));
    frameImage->SetName(Zarn_ModuleDescriptionInfos::FrameSprite(moduleType, skillType));
}

void Zarn_ModuleBtn::EquipModule(Ref<Zarn_ModuleCardBase> newModuleCard) {
    curModuleCard = newModuleCard;
    isEquipped = true;
    // A passive card spins its frame from the start, while any other card begins switched off.
    isActive = newModuleCard->skillType == SkillType::Passive;
    Interactable(true);
    ModuleIconUpdate(newModuleCard->card, newModuleCard->moduleType, newModuleCard->skillType);
}

void Zarn_ModuleBtn::UnEquipModule() {
    curModuleCard = nullptr;
    isEquipped = false;
    isActive = false;
    Interactable(false);
    ModuleIconInit();
}

void Zarn_ModuleBtn::Interactable(bool on) {
    button->SetEnabled(on);
}

void Zarn_ModuleBtn::ShowModuleButton(bool needShow) {
    isBtnShowing = needShow;
    // Two slides with different targets would pull the button back and forth, so the old one ends
    // first. The new one starts from wherever the button is now.
    slide_.Stop();
    slide_ = StartRoutine(Slide(needShow ? shownHeight_ : shownHeight_ - kSlideDistance));
}

Routine Zarn_ModuleBtn::Slide(float targetHeight) {
    const Vector3 target = WithY(sceneObject->LocalPosition(), targetHeight);
    // The exact comparison relies on MoveTowards landing on the target instead of stepping past
    // it.
    while (sceneObject->LocalPosition() != target) {
        sceneObject->SetLocalPosition(MoveTowards(sceneObject->LocalPosition(), target, kSlideSpeed * Time::kStep));
        co_await NextFrame();
    }
}

void Zarn_ModuleBtn::OnClickModuleBtn() {
    if (!curModuleCard || curModuleCard->skillType == SkillType::Passive) return;
    // The limit itself still counts as too soon: after a switch at 10.0 s, a tap at 11.0 s is
    // ignored and one at 11.1 s passes.
    if (lastInteractionFrame_ && Time::Since(*lastInteractionFrame_) <= kSecondsBetweenPresses) return;
    // Once the choice is made, the server's echo of a switch would arrive in the middle of the simulation.
    const Ref<PhaseBase> phase = GameController::instance->CurrentPhase();
    if (!phase || phase->phaseDone) return;
    // While a behaviour is being chosen, the phase is also told the card's behaviour type, before
    // the switch. In SelectRange the tap only switches, and in other phases it returns without
    // restarting the wait between presses.
    if (const auto choosing = phase.As<SelectBehaviour>()) {
        choosing->SelectBehaviourDoneCallbackForModule(curModuleCard->behaviourType);
    } else if (GameController::PhaseType() != Define::Phase::SelectRange) {
        return;
    }
    Switch(!isActive);
    lastInteractionFrame_ = Time::Frame();
}

// This does not change isActive; within this class only equipping and unequipping do. It does not
// check for a card either, so callers make sure that the slot holds one that can be switched.
void Zarn_ModuleBtn::Switch(bool on) const {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerUI::S->owner;
    if (MatchMode::IsOnline()) {
        if (on) {
            PacketTransmission::SendModuleActivePacket(player->playerNumber, slotNumber);
        } else {
            PacketTransmission::SendModuleUnActivePacket(player->playerNumber, slotNumber);
        }
        return;
    }
    const Ref<Zarn_ModuleCardExcutor> slots = player->GetRobot()->moduleCardExcutor;
    if (on) {
        slots->SetOnActiveCard(curModuleCard, slotNumber);
    } else {
        slots->SetOffActiveCard(slotNumber);
    }
}
