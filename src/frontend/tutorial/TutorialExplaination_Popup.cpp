#include "frontend/tutorial/TutorialExplaination_Popup.h"

#include "arena/Zarn_ArenaSetter.h"
#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "match/Playfield.h"
#include "match/tutorial/TutorialData.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"

namespace {

enum class Labels { GuideLabel };
enum class SceneObjects { BlockBG, BG, ArrowSpriteAnimation, TapHint, Frame, Picture };

constexpr float kSecondsPerStep = 0.03F;
// What the arrow needs above its target. With less, it points up from below.
constexpr float kArrowRoom = 150;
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

    const Vector2 top = target.At(ShareOf(Align::Top));
    const Vector2 bottom = target.At(ShareOf(Align::Bottom));
    const bool fitsAbove = top.y + kArrowRoom <= Ui::ViewSize().y / 2;
    const Vector2 bob{0, PingPong(Time::Seconds() * kBobSpeed, kBobHeight)};
    spriteAnimation->SetLocalPosition({fitsAbove ? top + bob : bottom - bob, 0});
    spriteAnimation->SetLocalRotation(Euler(0, 0, fitsAbove ? 0 : 180));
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
