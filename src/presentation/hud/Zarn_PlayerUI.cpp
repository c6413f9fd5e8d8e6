/*
 * Runs the local player's controls: the attack and move buttons, the emoticons, the module buttons
 * and the guide to a newly won module. Init must come before the parts that need the player, as it
 * sets the owner that they and the module buttons read. Choices go to the current phase, emoticons
 * go out as packets, and module calls are passed on to the buttons. News of a new module is shared
 * with Zarn_GMUI through its isGetNewModule flag.
 */
#include "presentation/hud/Zarn_PlayerUI.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Ui.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/SelectBehaviour.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_ModuleDescriptionInfos.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

REGISTER_TYPE(Zarn_PlayerUI, Component);

void Zarn_PlayerUI::Describe(Description<Zarn_PlayerUI>& type) {
    type.Field("behaviourPanel", &Zarn_PlayerUI::behaviourPanel)
        .Field("moduleBtns", &Zarn_PlayerUI::moduleBtns)
        .Field("emoticonPanel", &Zarn_PlayerUI::emoticonPanel)
        .Field("emoticonBtns", &Zarn_PlayerUI::emoticonBtns)
        .Field("newModuleGuidepanel", &Zarn_PlayerUI::newModuleGuidepanel)
        .Field("newModuleGuideSkillType", &Zarn_PlayerUI::newModuleGuideSkillType)
        .Field("newModuleGuideTypeEdge", &Zarn_PlayerUI::newModuleGuideTypeEdge)
        .Field("newModuleGuideIcon", &Zarn_PlayerUI::newModuleGuideIcon)
        .Field("newModuleGuideName", &Zarn_PlayerUI::newModuleGuideName)
        .Operation("OnClickShowEmoticonPanelBtn", &Zarn_PlayerUI::OnClickShowEmoticonPanelBtn)
        .Operation("OnClickEmoticonButton", &Zarn_PlayerUI::OnClickEmoticonButton)
        .Operation("OnClickAttackButton", &Zarn_PlayerUI::OnClickAttackButton)
        .Operation("OnClickMoveButton", &Zarn_PlayerUI::OnClickMoveButton);
}

void Zarn_PlayerUI::OnStart() {
    sceneObject->SetLocalPosition({0, 100, 0});
    sceneObject->SetLocalScale(kOne);
    BehaviourSelectOff();
}

void Zarn_PlayerUI::Init() {
    owner = Zarn_PlayerManager::S->I;
    EmoticonSetup();
}

void Zarn_PlayerUI::EmoticonSetup() {
    for (const auto& [slot, name] : Zarn_PlayerData::instance->GetEmoticonSet()) {
        emoticonBtns.at(slot)->SetName(name);
        // The object's name carries the choice: OnClickEmoticonButton turns it back into an
        // emoticon type.
        emoticonBtns.at(slot)->sceneObject->name = name;
    }
}

void Zarn_PlayerUI::ShowEmoticonPanel(bool show) {
    isEmoticonPanelOn = show;
    Ui::SetAlpha(emoticonPanel, show ? 1 : 0);
}

void Zarn_PlayerUI::OnClickEmoticonButton(Ref<SceneObject> go) {
    // The panel closes even when nothing is sent, as when the robot is missing or still shows an
    // emoticon.
    ShowEmoticonPanel(false);
    const Ref<Zarn_Robot> robot = owner ? owner->GetRobot() : nullptr;
    if (!robot || robot->panel->IsEmoticonShowing()) return;
    if (const auto emoticon = EnumFromName<Define::EmoticonType>(go->name)) {
        PacketTransmission::SendUseEmoticon(owner->playerNumber, static_cast<int>(*emoticon));
    }
}

void Zarn_PlayerUI::BehaviourSelectOn(BehaviourType behaviourType) {
    behaviourPanel->SetActive(true);
    EnableBehaviours(behaviourType);
}

void Zarn_PlayerUI::BehaviourSelectOff() {
    // Both buttons are enabled again before the panel is hidden, so no restriction outlasts the
    // selection.
    EnableBehaviours(BehaviourType::Both);
    behaviourPanel->SetActive(false);
}

void Zarn_PlayerUI::EnableBehaviours(BehaviourType usable) {
    for (const BehaviourType kind : {BehaviourType::Attack, BehaviourType::Move}) {
        // The buttons are found by enum name, so the panel needs children with exactly those
        // names. With Attack usable, Attack is enabled and Move disabled; Both enables the two.
        behaviourPanel->Child(EnumName(kind))
            ->Get<Button>()
            ->SetEnabled(usable == kind || usable == BehaviourType::Both);
    }
}

// The phase tells the two by name, and files the player's placeholder order.
void Zarn_PlayerUI::ChooseBehaviour(Ref<SceneObject> button) {
    const Ref<SelectBehaviour> phase = GameController::instance->CurrentPhase().As<SelectBehaviour>();
    if (phase) phase->SelectBehaviourDoneCallback(button);
}

void Zarn_PlayerUI::ShowModuleButton(bool needShow) {
    // The notice waits until the buttons are shown, since the module may have been won while they
    // were slid out.
    if (needShow && Zarn_GMUI::S->isGetNewModule) Zarn_GMUI::S->NoticeNewModule();
    for (const Ref<Zarn_ModuleBtn>& button : moduleBtns) button->ShowModuleButton(needShow);
}

void Zarn_PlayerUI::GetNewModule(Card newCard) {
    // Cards handed out during synchronization raise neither the guide nor the flag for the notice.
    if (GameController::PhaseType() == Define::Phase::Synchronization) return;
    Zarn_GMUI::S->isGetNewModule = true;
    // An earlier guide still fading would go on lowering the alpha of the same panel, and so dim
    // the new one.
    guide_.Stop();
    guide_ = StartRoutine(ShowNewModuleGuide(newCard));
}

void Zarn_PlayerUI::NewModuleEquip(Ref<Zarn_ModuleCardBase> newModuleCard, int slotNumber) {
    moduleBtns.at(slotNumber)->EquipModule(newModuleCard);
}

void Zarn_PlayerUI::UnEquipModuleCard(int slotNumber) {
    // A slot without a button, such as -1, is ignored here, whereas NewModuleEquip throws for it
    // through at().
    if (slotNumber >= 0 && slotNumber < std::ssize(moduleBtns)) moduleBtns[slotNumber]->UnEquipModule();
}

void Zarn_PlayerUI::RobotDeadModuleBtnInit() {
    for (const Ref<Zarn_ModuleBtn>& button : moduleBtns) button->Init();
}

void Zarn_PlayerUI::MyModuleSetupStateInit() {
    const Ref<Zarn_Robot> robot = owner ? owner->GetRobot() : nullptr;
    // Without a robot there are no cards to look through, and in round 0 nothing is switched off.
    if (!robot || Zarn_GMUI::S->RoundNumber() == 0) return;
    for (const Ref<Zarn_ModuleBtn>& button : moduleBtns) {
        // The card is looked up by the button's own slot number, not by its place in moduleBtns.
        // Passing through Switch means that online each such card sends its own packet, whether or
        // not it was on; cards that are not IActiveModuleCard are left alone.
        if (robot->moduleCardExcutor->GetCurEquipCards().at(button->slotNumber).As<IActiveModuleCard>()) {
            button->Switch(false);
        }
    }
}

Routine Zarn_PlayerUI::ShowNewModuleGuide(Card card) {
    constexpr float kShownSeconds = 3;
    constexpr float kFadeSeconds = 0.5F;
    const std::string name = EnumName(card);
    // A card missing from the table gives the default kind, so its guide would get a red passive
    // frame.
    const ModuleDescriptionInfo info = Zarn_ModuleDescriptionInfos::GetModuleDescriptionInfo(name);
    newModuleGuideTypeEdge->SetName(Zarn_ModuleDescriptionInfos::FrameSprite(info.moduleType, info.skillType));
    newModuleGuideSkillType->SetName(Zarn_ModuleDescriptionInfos::BodySprite(info.skillType));
    newModuleGuideIcon->SetName(name);
    newModuleGuideName->SetText(Localized("ModuleName_" + name));
    newModuleGuidepanel->SetAlpha(1);
    co_await WaitSeconds(kShownSeconds);
    while (newModuleGuidepanel->Alpha() > 0) {
        // The alpha falls by a fixed amount per frame: a step of 0.02 s would take off 0.04,
        // reaching zero in about 25 frames. The loop tests for more than zero, so overshooting
        // also ends it.
        newModuleGuidepanel->SetAlpha(newModuleGuidepanel->Alpha() - Time::kStep / kFadeSeconds);
        co_await NextFrame();
    }
}
