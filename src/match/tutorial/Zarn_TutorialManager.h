// A tutorial of authored steps, shown one at a time; scenes/StepTutorial is an example. The game starts none.
#pragma once

#include <string>
#include <vector>

#include "foundation/Common.h"
#include "frontend/tutorial/Typewriter.h"

namespace engine {
class Sprite;
}
class Zarn_TutorialContents;

class Zarn_TutorialManager : public Component {
public:
    static void Describe(Description<Zarn_TutorialManager>& type);

    static inline Ref<Zarn_TutorialManager> S;

    std::vector<Ref<Zarn_TutorialContents>> tutorials;
    Ref<Zarn_TutorialContents> curContents;
    int idx = 0;
    bool isShowingTutorial = false;
    // Seconds per character.
    float textFlowSpeed = 0.05F;

    // An unknown step does nothing.
    void TutorialStart(int order);
    void TutorialStart(const std::string& name) { TutorialStart(GetContentIndex(FindContentsByName(name))); }
    // Empty, and -1, for a step that is not listed.
    Ref<Zarn_TutorialContents> FindContentsByName(const std::string& name) const;
    int GetContentIndex(Ref<Zarn_TutorialContents> content) const;
    // After the last step the tutorial is over.
    void DoNextTutorial();
    void TutorialOver() { sceneObject->Destroy(); }

private:
    void OnWake() override { S = this; }
};

// One step. It is shown while its object is active.
class Zarn_TutorialContents : public Component {
public:
    static void Describe(Description<Zarn_TutorialContents>& type);

    Ref<Sprite> blockPanel;
    // The next step waits for one of the game's controls to call the manager.
    bool isNeedInput = false;

    void DoneCallback();
    void HideBlockPanel();
    void ShowBlockPanel() const;
    // For a step's stand-ins for the game's own buttons.
    void OnClickMoveBtn(Ref<SceneObject> go);
    void OnClickStartGame() const;
};

// On a child of a step: types its lines one after another, and then finishes the step.
class Zarn_FlowText : public Component, public Typewriter {
public:
    static void Describe(Description<Zarn_FlowText>& type);

    std::vector<std::string> korTexts, engTexts, gerTexts, frenTexts;
    // Those of the device's language.
    std::vector<std::string> texts;
    Ref<Label> label;
    Ref<Zarn_TutorialContents> contents;
    int idx = 0;

    Routine ShowText();
    void OnPressedNextBtn();
    void GoNext();
    void Exit();

private:
    void OnStart() override;
    const std::vector<std::string>& LocalTexts() const;
};

// Makes a marker sprite pulse.
class Zarn_TutorialFocusIcon : public Component {
public:
    Vector3 originScale = kOne;

private:
    void OnStart() override { originScale = sceneObject->LocalScale(); }
    void OnFixedUpdate() override;
};
