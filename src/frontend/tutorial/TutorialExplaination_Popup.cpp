#include "frontend/tutorial/TutorialExplaination_Popup.h"

#include "arena/Zarn_ArenaSetter.h"
#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "frontend/tutorial/ArrowPlacement.h"
#include "match/Playfield.h"
#include "match/tutorial/TutorialData.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"

namespace {

enum class Labels { GuideLabel };
enum class SceneObjects { BlockBG, BG, ArrowSpriteAnimation, TapHint, Frame, Picture };

constexpr float kSecondsPerStep = 0.03F;
constexpr float kBobHeight = 16;
constexpr float kBobSpeed = 48;
constexpr float kFrameMargin = 8;

void LetTapsReachBoard(bool reach) {
    if (Zarn_GMUI::S) Zarn_GMUI::S->_3dObjectInteractable = reach;
}

// They float over the tiles behind their robots.
void ShowRobotPanels(bool show) {
    if (!Zarn_ArenaSetter::S) return;
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        if (robot->panel) Ui::SetAlpha(robot->panel->sceneObject, show ? 1 : 0);
    }
}

bool IsWithin(const SceneObject* object, const Ref<SceneObject>& root) {
    for (; object; object = object->Parent().Get()) {
        if (object == root.Get()) return true;
    }
    return false;
}

// In interface units, what the arrow must leave readable: the letters of every label on the screen but the window's
// own, and the window.
std::vector<Rect> TextsToKeepClear(const Ref<SceneObject>& popup, const Ref<SceneObject>& window) {
    std::vector<Rect> texts;
    for (const Shown& shown : Layout::AllShown()) {
        for (Widget* widget : shown.widgets) {
            const auto* label = dynamic_cast<const Label*>(widget);
            if (!label || IsWithin(label->sceneObject.Get(), popup)) continue;
            const Rect share = label->TextShare();
            if (share.IsEmpty()) continue;
            const Rect letters = shown.placement.rect;
            const Rect pixels = shown.placement.toScreen.Around({letters.At(share.min), letters.At(share.max)});
            const Rect seen = pixels.Within(shown.placement.clip);
            if (!seen.IsEmpty()) texts.push_back({Ui::ToUnits(seen.min), Ui::ToUnits(seen.max)});
        }
    }
    const Rect frame = Ui::ScreenRect(window);
    texts.push_back({Ui::ToUnits(frame.min), Ui::ToUnits(frame.max)});
    return texts;
}

}  // namespace

REGISTER_TYPE(TutorialExplaination_Popup, UI_Popup);

void TutorialExplaination_Popup::Init() {
    UI_Popup::Init();
    TutorialData::S->isOnTutorialPopup = true;
    Bind<Label, Labels>();
    Bind<SceneObject, SceneObjects>();

    guideLabel = GetLabel(Labels::GuideLabel);
    bgSprite = GetSceneObject(SceneObjects::BG)->Get<Sprite>();
    bgButton = GetSceneObject(SceneObjects::BG)->Get<Button>();
    blockBGBtn = GetSceneObject(SceneObjects::BlockBG)->Get<Button>();
    spriteAnimation = GetSceneObject(SceneObjects::ArrowSpriteAnimation);
    for (const Ref<Button>& button : {bgButton, blockBGBtn}) button->onClick.Add(this, [this] { OnClickButton(); });
    LetTapsReachBoard(false);
}

void TutorialExplaination_Popup::SetWindow(Ref<TutorialExplainPopupSetupData> data) {
    if (!isInit) Init();
    data_ = data;
    texts = Localized(data->keyForLocalize);
    GetSceneObject(SceneObjects::Picture)->Get<Sprite>()->SetName(data->picture);
    guideLabel->fontSize = data->fontSize;
    bgSprite->SetSize(Vector2(data->width, data->height));

    const Vector2 place = data->windowAnchor * Ui::kDesignSize;
    bgSprite->sceneObject->SetLocalPosition({place, 0});
    Log::Info("BasedWidth : {} , BasedHeight : {}, result : ({}, {})", Ui::kDesignSize.x, Ui::kDesignSize.y, place.x,
              place.y);

    bgButton->SetEnabled(data->isButton);
    blockBGBtn->SetEnabled(data->isButton);
    if (data->arrowTile) ShowRobotPanels(false);
    ShowText(data);
    OnUpdate();
}

void TutorialExplaination_Popup::OnUpdate() {
    if (!data_) return;
    GetSceneObject(SceneObjects::TapHint)->SetActive(data_->isButton && !isPlayTyping);

    const std::optional<Rect> target = data_->ArrowTarget();
    spriteAnimation->SetActive(target.has_value());
    GetSceneObject(SceneObjects::Frame)->SetActive(target && !target->IsEmpty());
    if (target) PointAt({Ui::ToUnits(target->min) - kFrameMargin, Ui::ToUnits(target->max) + kFrameMargin});
}

void TutorialExplaination_Popup::PointAt(const Rect& target) const {
    const Ref<SceneObject> frame = GetSceneObject(SceneObjects::Frame);
    frame->SetLocalPosition({target.Center(), 0});
    frame->Get<Sprite>()->SetSize(target.Size());

    const Vector2 view = Ui::ViewSize() / 2.0F;
    const std::vector<Rect> texts = TextsToKeepClear(sceneObject, bgSprite->sceneObject);
    const ArrowPlacement place =
        PlaceArrow(target, spriteAnimation->Get<Widget>()->Size(), kBobHeight, {-view, view}, texts);
    const float bob = PingPong(Time::Seconds() * kBobSpeed, kBobHeight);
    spriteAnimation->SetLocalPosition({place.tip + place.away * bob, 0});
    spriteAnimation->SetLocalRotation(Euler(0, 0, place.degrees));
}

Routine TutorialExplaination_Popup::FlowText(Ref<TutorialExplainPopupSetupData> data) {
    if (isPlayTyping) co_return;
    Routine typing = Type(guideLabel, texts, kSecondsPerStep);
    co_await std::move(typing);
    if (data->isButton) co_return;
    blockBGBtn->sceneObject->SetActive(false);
    LetTapsReachBoard(true);
}

void TutorialExplaination_Popup::OnClickButton() {
    if (isPlayTyping) {
        isTouched = true;
        return;
    }
    ++TutorialData::S->curTutorialIdx;
    TutorialData::S->isOnTutorialPopup = false;
    LetTapsReachBoard(true);
    ClosePopupUI();
}

void TutorialExplaination_Popup::OnClose() {
    if (data_ && data_->arrowTile) ShowRobotPanels(true);
}
