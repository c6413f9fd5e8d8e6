/*
 * Loads the lobby's robot models, shows the chosen one and stores the choice. Models arrive
 * asynchronously, so a callback decides on arrival whether its model is visible, using the saved
 * setting. Stepping changes the selection, switches the loaded models and then saves, which also
 * updates an open info popup.
 */
#include "frontend/lobby/Zarn_LobbyRobotViewSection.h"

#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/RobotInfo_Popup.h"
#include "frontend/lobby/Zarn_ModelRobot.h"
#include "match/tutorial/Zarn_TutorialManager.h"

REGISTER_TYPE(Zarn_LobbyRobotViewSection, Component);
void Zarn_LobbyRobotViewSection::Describe(Description<Zarn_LobbyRobotViewSection>& type) {
    type.Operation("OnClickNextModelBtnforTutorial", &Zarn_LobbyRobotViewSection::OnClickNextModelBtnforTutorial);
}

// Expects steps of one: only Max itself wraps to Zarn, not a value beyond it. Going back from Zarn
// gives a value below it, which becomes Divezo. A robot added at the end of the enum would have to
// replace Divezo here.
void Zarn_LobbyRobotViewSection::SetSelectRobotType(RobotType type) {
    if (type == RobotType::Max) type = RobotType::Zarn;
    if (type < RobotType::Zarn) type = RobotType::Divezo;
    selectRobotType_ = type;
}

void Zarn_LobbyRobotViewSection::Init() {
    // Reset before any load starts, because the callbacks read this setting to choose the visible
    // model. It matches the initial selectRobotType_.
    Settings::SetInt(SettingKey::kSelectedRobot, 0);
    for (const RobotType type : kRobotTypes) {
        robots[type] = nullptr;
        CreateRobot(type, Zarn_PlayerData::instance->EquippedSkinType(type));
    }
}

void Zarn_LobbyRobotViewSection::CreateRobot(RobotType type, SkinType skinType) {
    const std::string key = fmt::format("Robots/{0}/{0}_{1}", EnumName(type), EnumName(skinType));
    Managers::Resource().InstantiateAsync(key, this, [this, type](Ref<SceneObject> model) {
        if (!model) return;
        model->SetParent(sceneObject, Keep::LocalPose);
        // The old model must go before the new one is stored, or DestroyRobot would remove the
        // newcomer. The null check above comes earlier still, so a failed load destroys nothing.
        DestroyRobot(type);
        robots[type] = model;
        model->GetOrAdd<Zarn_ModelRobot>()->Init(type);
        // Read on arrival, not at the request, so a step taken during loading is respected.
        model->SetActive(type == LocalSettings::SelectedRobot());
    });
}

void Zarn_LobbyRobotViewSection::DestroyRobot(RobotType type) {
    // The entry is emptied as the model is taken out, so calling this again does nothing.
    if (const Ref<SceneObject> model = std::exchange(robots[type], nullptr))
        Managers::Resource().DestoryAndRelease(model);
}

void Zarn_LobbyRobotViewSection::Clear() {
    for (const RobotType type : kRobotTypes) DestroyRobot(type);
}

void Zarn_LobbyRobotViewSection::Step(int step) {
    SetSelectRobotType(static_cast<RobotType>(static_cast<int>(selectRobotType_) + step));
    for (const auto& [type, model] : robots) {
        // Models still loading are skipped here; their callbacks set the visibility.
        if (model) model->SetActive(type == selectRobotType_);
    }
    SavePlayerSelectRobot();
}

void Zarn_LobbyRobotViewSection::OnClickNextModelBtnforTutorial() {
    OnClickNextModelBtn();
    if (Zarn_TutorialManager::S) Zarn_TutorialManager::S->DoNextTutorial();
}

void Zarn_LobbyRobotViewSection::SavePlayerSelectRobot() const {
    Settings::SetInt(SettingKey::kSelectedRobot, static_cast<int>(selectRobotType_));
    const Ref<RobotInfo_Popup> info = Managers::UI().GetPopupUI<RobotInfo_Popup>();
    // A popup that is not initialized has no labels to fill yet. Its Init will read the setting
    // saved above.
    if (info && info->isInit) info->SetInfo(selectRobotType_);
}

void Zarn_LobbyRobotViewSection::PlayLobbyAnimation() {
    if (const Ref<SceneObject> model = robots[selectRobotType_]) model->Get<Animator>()->Play("lobby");
}
