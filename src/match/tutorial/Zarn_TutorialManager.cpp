/*
 * Walks the player through a list of steps, one visible at a time. Within a step, Zarn_FlowText
 * types its passages one after another in the system language. After the last passage it calls
 * DoneCallback on its parent's Zarn_TutorialContents, which hides the step and, unless the step
 * needs input, has the manager show the next. The manager is reached through its static S, and its
 * isShowingTutorial is switched by both classes. A separate icon pulses by itself to draw the eye.
 */
#include "match/tutorial/Zarn_TutorialManager.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "presentation/hud/Zarn_PlayerUI.h"

REGISTER_TYPE(Zarn_TutorialManager, Component);

void Zarn_TutorialManager::Describe(Description<Zarn_TutorialManager>& type) {
    type.Field("tutorials", &Zarn_TutorialManager::tutorials)
        .Field("textFlowSpeed", &Zarn_TutorialManager::textFlowSpeed)
        .Operation("DoNextTutorial", &Zarn_TutorialManager::DoNextTutorial);
}

// An order outside the list is ignored and leaves the current step as it is. The step shown before
// is not hidden here; DoNextTutorial does that.
void Zarn_TutorialManager::TutorialStart(int order) {
    if (order < 0 || order >= std::ssize(tutorials)) return;
    idx = order;
    curContents = tutorials[idx];
    curContents->sceneObject->SetActive(true);
    isShowingTutorial = true;
}

Ref<Zarn_TutorialContents> Zarn_TutorialManager::FindContentsByName(const std::string& name) const {
    for (const Ref<Zarn_TutorialContents>& step : tutorials) {
        if (step->sceneObject->name == name) return step;
    }
    Log::Info("Error");
    return nullptr;
}

// Gives -1 for a step that is not in the list, so check the result before using it as an index.
int Zarn_TutorialManager::GetContentIndex(Ref<Zarn_TutorialContents> content) const {
    const auto place = std::ranges::find(tutorials, content);
    if (place != tutorials.end()) return static_cast<int>(place - tutorials.begin());
    Log::Info("Error");
    return -1;
}

// With three steps and idx 0, this hides step 0 and starts step 1. At idx 2 it hides the last one,
// idx becomes 3 and the tutorial is over.
void Zarn_TutorialManager::DoNextTutorial() {
    isShowingTutorial = true;
    if (idx < std::ssize(tutorials)) tutorials[idx++]->sceneObject->SetActive(false);
    if (idx < std::ssize(tutorials))
        TutorialStart(idx);
    else
        TutorialOver();
}

REGISTER_TYPE(Zarn_TutorialContents, Component);

void Zarn_TutorialContents::Describe(Description<Zarn_TutorialContents>& type) {
    type.Field("blockPanel", &Zarn_TutorialContents::blockPanel)
        .Field("isNeedInput", &Zarn_TutorialContents::isNeedInput)
        .Operation("DoneCallback", &Zarn_TutorialContents::DoneCallback)
        .Operation("ShowBlockPanel", &Zarn_TutorialContents::ShowBlockPanel)
        .Operation("OnClickMoveBtn", &Zarn_TutorialContents::OnClickMoveBtn)
        .Operation("OnClickStartGame", &Zarn_TutorialContents::OnClickStartGame);
}

void Zarn_TutorialContents::DoneCallback() {
    sceneObject->SetActive(false);
    HideBlockPanel();
    // Has to follow HideBlockPanel, which clears isShowingTutorial: the other way round, it would
    // clear the flag the next step has just set. A step that needs input stops here, and
    // DoNextTutorial must then be called from elsewhere.
    if (!isNeedInput) Zarn_TutorialManager::S->DoNextTutorial();
}

void Zarn_TutorialContents::HideBlockPanel() {
    // DoneCallback has just switched this object off, so the search has to include inactive ones.
    blockPanel = sceneObject->GetInChildren<Sprite>(Inactive::Include);
    blockPanel->SetAlpha(0);
    Zarn_TutorialManager::S->isShowingTutorial = false;
}

void Zarn_TutorialContents::ShowBlockPanel() const {
    constexpr float kBlockAlpha = 0.9F;
    blockPanel->SetAlpha(kBlockAlpha);
}

void Zarn_TutorialContents::OnClickMoveBtn(Ref<SceneObject> go) {
    Zarn_PlayerUI::S->OnClickMoveButton(go);
}

void Zarn_TutorialContents::OnClickStartGame() const {
    Scenes::FindFirst<LobbyScene_UI>()->OnClickStartGame();
}

REGISTER_TYPE(Zarn_FlowText, Component);

void Zarn_FlowText::Describe(Description<Zarn_FlowText>& type) {
    type.Field("korTexts", &Zarn_FlowText::korTexts)
        .Field("engTexts", &Zarn_FlowText::engTexts)
        .Field("gerTexts", &Zarn_FlowText::gerTexts)
        .Field("frenTexts", &Zarn_FlowText::frenTexts)
        .Operation("OnPressedNextBtn", &Zarn_FlowText::OnPressedNextBtn);
}

void Zarn_FlowText::OnStart() {
    label = sceneObject->GetInChildren<Label>();
    contents = sceneObject->Parent()->Get<Zarn_TutorialContents>();
    texts = LocalTexts();
    // Without texts nothing is typed, and the step stays up until something else moves it on.
    if (!texts.empty()) StartRoutine(ShowText());
}

const std::vector<std::string>& Zarn_FlowText::LocalTexts() const {
    switch (Application::SystemLanguage()) {
        case Language::Korean: return korTexts;
        case Language::German: return gerTexts;
        case Language::French: return frenTexts;
        // English stands in for all other languages.
        default: return engTexts;
    }
}

Routine Zarn_FlowText::ShowText() {
    return Type(label, texts.at(idx), Zarn_TutorialManager::S->textFlowSpeed);
}

// A tap during typing only sets isTouched and stays on the same passage. It takes a tap after the
// typing to move on.
void Zarn_FlowText::OnPressedNextBtn() {
    if (isPlayTyping)
        isTouched = true;
    else
        GoNext();
}

void Zarn_FlowText::GoNext() {
    // With two texts, the first call types text 1 and the second raises idx to 2 and exits, so
    // ShowText is not reached with an index past the end.
    if (++idx >= std::ssize(texts)) return Exit();
    // Otherwise the tap that cut the last passage short would count for the new one too.
    isTouched = false;
    StartRoutine(ShowText());
}

void Zarn_FlowText::Exit() {
    sceneObject->SetActive(false);
    contents->DoneCallback();
}

REGISTER_TYPE(Zarn_TutorialFocusIcon, Component);

// Scale swings between originScale and 0.3 above it, alpha between 0.5 and 1. One sweep of the
// scale takes 0.3 seconds and one of the alpha 0.5 / 1.665, also about 0.3, so the icon is
// brightest when largest. Change kGrowth or kFadeRate alone and the two drift apart.
void Zarn_TutorialFocusIcon::OnFixedUpdate() {
    constexpr float kGrowth = 0.3F;
    constexpr float kFaintest = 0.5F;
    constexpr float kFadeRate = 1.665F;
    sceneObject->SetLocalScale(originScale + kOne * PingPong(Time::Seconds(), kGrowth));
    sceneObject->Get<Sprite>()->SetAlpha(kFaintest + PingPong(Time::Seconds() * kFadeRate, 1 - kFaintest));
}
