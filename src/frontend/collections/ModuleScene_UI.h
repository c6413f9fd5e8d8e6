// The lobby's catalogue of the 19 module cards, a tab per type. It only informs.
#pragma once

#include "foundation/ui/UIBase.h"
#include "wire/GameTypes.h"

class LobbyScene;

class ModuleExplaination_Popup : public UI_Popup {
public:
    void Init() override;
    void ShowPopup(const std::string& cardName);

private:
    enum class Sprites { Block, CardImage };
    enum class Labels { Descript_Label, CardName_Label };
};

class ModuleScene_UI : public UI_Scene {
public:
    static void Describe(Description<ModuleScene_UI>& type);

    Ref<ModuleExplaination_Popup> ExplainationPopup;
    Ref<LobbyScene> lobbyScene;

    void Init() override;
    void OnActive() override { OnPressdownAttackTapButton(); }
    void OnClose() override;

    void OnPressdownAttackTapButton() const { ShowTab(ModuleType::Attack); }
    void OnPressdownMovementTapButton() const { ShowTab(ModuleType::Movement); }
    void OnPressdownTacticTapButton() const { ShowTab(ModuleType::Tactic); }
    // A card's button is named after the card.
    void OnClickModuleCard(Ref<SceneObject> button);

private:
    void ShowTab(ModuleType chosen) const;
};
