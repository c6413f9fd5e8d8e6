// The button of one module slot: it shows the card there, and switches a card that can be switched.
#pragma once

#include "foundation/Common.h"
#include "robots/modules/Zarn_ModuleCardBase.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class Zarn_ModuleBtn : public Component {
public:
    static void Describe(Description<Zarn_ModuleBtn>& type);

    int slotNumber = 0;
    Ref<Zarn_ModuleCardBase> curModuleCard;
    Ref<Button> button;
    Ref<Sprite> iconImage;
    Ref<Sprite> frameImage;
    bool isEquipped = false;
    // The card is switched on. A passive card always is.
    bool isActive = false;
    bool isBtnShowing = true;

    void Init() { UnEquipModule(); }
    void ModuleIconInit();
    void ModuleIconUpdate(Card newModule, ModuleType moduleType, SkillType skillType);
    void EquipModule(Ref<Zarn_ModuleCardBase> newModuleCard);
    void UnEquipModule();
    void Interactable(bool on);
    // Slid out, the button is lower but still within reach.
    void ShowModuleButton(bool needShow);
    void OnClickModuleBtn();
    // Online this asks the server, whose echo switches the card on every client.
    void Switch(bool on) const;

private:
    void OnWake() override;
    void OnFixedUpdate() override;
    Routine Slide(float targetHeight);

    std::optional<Time::FrameNumber> lastInteractionFrame_;
    float shownHeight_ = 0;
    RoutineHandle slide_;
};
