// The local player's controls in a match: move and attack, the module slots, emoticons, and the guide to a new card.
#pragma once

#include "foundation/Common.h"
#include "presentation/hud/Zarn_ModuleBtn.h"
#include "wire/GameTypes.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine
class Zarn_PlayerInfo;

class Zarn_PlayerUI : public Component {
public:
    static void Describe(Description<Zarn_PlayerUI>& type);

    static inline Ref<Zarn_PlayerUI> S;

    Ref<Zarn_PlayerInfo> owner;
    // Holds the buttons "Attack" and "Move".
    Ref<SceneObject> behaviourPanel;
    // By slot.
    std::vector<Ref<Zarn_ModuleBtn>> moduleBtns;
    Ref<SceneObject> emoticonPanel;
    std::vector<Ref<Sprite>> emoticonBtns;
    bool isEmoticonPanelOn = false;
    Ref<Panel> newModuleGuidepanel;
    Ref<Sprite> newModuleGuideSkillType;
    Ref<Sprite> newModuleGuideTypeEdge;
    Ref<Sprite> newModuleGuideIcon;
    Ref<Label> newModuleGuideName;

    void Init();

    void EmoticonSetup();
    void OnClickShowEmoticonPanelBtn() { ShowEmoticonPanel(!isEmoticonPanelOn); }
    void OnClickEmoticonButton(Ref<SceneObject> go);

    // Shows the two buttons, with those of the given kind usable.
    void BehaviourSelectOn(BehaviourType behaviourType);
    void BehaviourSelectOff();
    void OnClickAttackButton(Ref<SceneObject> go) { ChooseBehaviour(go); }
    void OnClickMoveButton(Ref<SceneObject> go) { ChooseBehaviour(go); }

    void ShowModuleButton(bool needShow);
    void GetNewModule(Card newCard);
    void NewModuleEquip(Ref<Zarn_ModuleCardBase> newModuleCard, int slotNumber);
    void UnEquipModuleCard(int slotNumber);
    void RobotDeadModuleBtnInit();
    // Switches the local robot's cards off for a new round.
    void MyModuleSetupStateInit();

private:
    void OnWake() override { S = this; }
    void OnStart() override;
    void ShowEmoticonPanel(bool show);
    static void ChooseBehaviour(Ref<SceneObject> button);
    void EnableBehaviours(BehaviourType usable);
    Routine ShowNewModuleGuide(Card card);

    RoutineHandle guide_;
};
