// The tutorial's speech window. It types one explanation; a tap completes the text, and another closes the window.
#pragma once

#include <string>

#include "foundation/ui/UIBase.h"
#include "frontend/tutorial/TutorialExplainPopupSetupData.h"
#include "frontend/tutorial/Typewriter.h"

class TutorialExplaination_Popup : public UI_Popup, public Typewriter {
public:
    Ref<Label> guideLabel;
    Ref<Sprite> bgSprite;
    Ref<Button> bgButton;
    Ref<Button> blockBGBtn;
    // The arrow, with its tip at the object's position.
    Ref<SceneObject> spriteAnimation;
    std::string texts;

    void Init() override;
    void SetWindow(Ref<TutorialExplainPopupSetupData> data);
    void ShowText(Ref<TutorialExplainPopupSetupData> data) { StartRoutine(FlowText(data)); }
    void OnClickButton();
    // The lobby's robot view steps on, and the lobby's name plate with it.
    void OnClickNextModelButton() const;
    void OnClose() override;

private:
    // The arrow follows its target, which moves with the camera and with the window's size.
    void OnUpdate() override;
    void PointAt(const Rect& target) const;
    Routine FlowText(Ref<TutorialExplainPopupSetupData> data);

    Ref<TutorialExplainPopupSetupData> data_;
};
