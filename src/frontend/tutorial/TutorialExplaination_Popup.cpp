/*
 * Shows one step of the tutorial: a window with typed text, and an arrow and a frame at whatever
 * the step's data names. SetWindow fills the window and calls OnUpdate, which asks the data for
 * the target anew each time and hands it to PointAt; that gathers what is on the screen and lets
 * PlaceArrow choose the spot. Init stops taps from reaching the board. They are let through again
 * by FlowText, once a step without a button is typed, or by the tap that closes a step and moves
 * TutorialData on to the next.
 */
#include "frontend/tutorial/TutorialExplaination_Popup.h"

#include "arena/Zarn_ArenaSetter.h"
#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "frontend/lobby/Zarn_LobbyRobotViewSection.h"
#include "frontend/tutorial/ArrowPlacement.h"
#include "match/Playfield.h"
#include "match/tutorial/TutorialData.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"

namespace {

enum class Labels { GuideLabel };
enum class Buttons { NextModel_Btn };
enum class SceneObjects { BlockBG, BG, ArrowSpriteAnimation, TapHint, Frame, Picture };

constexpr float kSecondsPerStep = 0.03F;
constexpr float kBobHeight = 16;
constexpr float kBobSpeed = 48;
constexpr float kFrameMargin = 8;
// Of the view's area: a sprite larger than this is a backdrop or a panel, which the arrow may cover.
constexpr float kLargestPicture = 0.02F;

void LetTapsReachBoard(bool reach) {
    if (Zarn_GMUI::S) Zarn_GMUI::S->_3dObjectInteractable = reach;
}

// They float over the tiles behind their robots.
void ShowRobotPanels(bool show) {
    if (!Zarn_ArenaSetter::S) return;
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        // Only the alpha changes, so the panels stay active while they are hidden.
        if (robot->panel) Ui::SetAlpha(robot->panel->sceneObject, show ? 1 : 0);
    }
}

// The root counts as within itself. The walk ends with false at an object that has no parent.
bool IsWithin(const SceneObject* object, const Ref<SceneObject>& root) {
    for (; object; object = object->Parent().Get()) {
        if (object == root.Get()) return true;
    }
    return false;
}

Rect InUnits(const Rect& pixels) {
    return {Ui::ToUnits(pixels.min), Ui::ToUnits(pixels.max)};
}

// Around a standing robot from its feet to its shoulders, in window pixels; empty when it is down or behind the camera.
Rect OnScreen(const Zarn_Robot& robot) {
    constexpr float kHalfWidth = 0.55F;
    constexpr float kHeight = 1.6F;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !robot.sceneObject->IsActive() || robot.fsm->isDead) return {};
    const Vector3 feet = robot.Position();
    std::optional<Rect> seen;
    for (const float x : {-kHalfWidth, kHalfWidth}) {
        for (const float y : {0.0F, kHeight}) {
            for (const float z : {-kHalfWidth, kHalfWidth}) {
                const Vector3 corner = camera->WorldToScreen(feet + Vector3(x, y, z));
                // A corner at or behind the camera has no usable screen position, so the whole
                // robot is left out.
                if (corner.z <= 0) return {};
                const Rect point{Vector2(corner), Vector2(corner)};
                seen = seen ? seen->Joined(point) : point;
            }
        }
    }
    // Set by now, since the loops have joined all eight corners of the box.
    return *seen;
}

// In interface units, what the arrow should leave in view: the letters of every label on the screen and the window,
// every button, and every picture and robot but those of the explanation and those that hold the target. Backdrops and
// panels that span much of the view are no pictures.
ArrowCovers WhatToLeaveInView(const Ref<SceneObject>& popup, const Ref<SceneObject>& window, const Rect& target) {
    const Vector2 view = Ui::ViewSize();
    const auto isPicture = [&](const Rect& rect) {
        // In a view of 1920 by 1080 the limit is 41472, so a sprite of 200 by 200 counts and one
        // of 210 by 210 does not. Whatever holds the target's centre is left out, as the arrow has
        // to touch it.
        return !rect.Contains(target.Center()) && rect.Size().x * rect.Size().y < view.x * view.y * kLargestPicture;
    };
    ArrowCovers covers;
    for (const Shown& shown : Layout::AllShown()) {
        const Placement& placement = shown.placement;
        for (Widget* widget : shown.widgets) {
            // The explanation's own widgets are skipped here; its window is added as a whole at
            // the end.
            if (IsWithin(widget->sceneObject.Get(), popup)) continue;
            if (dynamic_cast<const Sprite*>(widget)) {
                // Only the part inside the clip counts, so a widget scrolled out of its area
                // blocks nothing.
                const Rect seen = InUnits(placement.toScreen.Around(placement.rect).Within(placement.clip));
                if (!seen.IsEmpty() && isPicture(seen)) covers.pictures.push_back(seen);
            }
            const auto* label = dynamic_cast<const Label*>(widget);
            if (!label) continue;
            const Rect share = label->TextShare();
            if (share.IsEmpty()) continue;
            // The text's share of the label is turned into corners of its rectangle, so the blank
            // part of a wide label stays free for the arrow.
            const Rect seen = placement.toScreen.Around({placement.rect.At(share.min), placement.rect.At(share.max)})
                                  .Within(placement.clip);
            if (!seen.IsEmpty()) covers.texts.push_back(InUnits(seen));
        }
        const auto* button = dynamic_cast<const Button*>(shown.touchable);
        if (!button || IsWithin(button->sceneObject.Get(), popup)) continue;
        const Rect seen = placement.toScreen.Around(placement.area).Within(placement.clip);
        // The button that holds the target's centre must not count, or pointing at it would look
        // like covering it.
        if (!seen.IsEmpty() && !InUnits(seen).Contains(target.Center())) covers.buttons.push_back(InUnits(seen));
    }
    // What the explanation talks about.
    for (const Ref<Zarn_Robot>& robot : Zarn_ArenaSetter::S ? Playfield::Robots() : std::vector<Ref<Zarn_Robot>>()) {
        const Rect seen = InUnits(OnScreen(*robot));
        if (!seen.IsEmpty() && isPicture(seen)) covers.robots.push_back(seen);
    }
    // Counted as text, the strictest group, so the arrow avoids the whole window and not just its
    // letters.
    covers.texts.push_back(InUnits(Ui::ScreenRect(window)));
    return covers;
}

}  // namespace

REGISTER_TYPE(TutorialExplaination_Popup, UI_Popup);

void TutorialExplaination_Popup::Init() {
    UI_Popup::Init();
    TutorialData::S->isOnTutorialPopup = true;
    Bind<Label, Labels>();
    Bind<Button, Buttons>();
    Bind<SceneObject, SceneObjects>();

    guideLabel = GetLabel(Labels::GuideLabel);
    bgSprite = GetSceneObject(SceneObjects::BG)->Get<Sprite>();
    bgButton = GetSceneObject(SceneObjects::BG)->Get<Button>();
    blockBGBtn = GetSceneObject(SceneObjects::BlockBG)->Get<Button>();
    spriteAnimation = GetSceneObject(SceneObjects::ArrowSpriteAnimation);
    // A tap on the window and one on the backdrop behind it do the same.
    for (const Ref<Button>& button : {bgButton, blockBGBtn}) button->onClick.Add(this, [this] { OnClickButton(); });
    GetButton(Buttons::NextModel_Btn)->onClick.Add(this, [this] { OnClickNextModelButton(); });
    LetTapsReachBoard(false);
}

void TutorialExplaination_Popup::SetWindow(Ref<TutorialExplainPopupSetupData> data) {
    // The lines below need the widgets that Init binds, and this call may come before Init has
    // run.
    if (!isInit) Init();
    data_ = data;
    texts = Localized(data->keyForLocalize);
    GetSceneObject(SceneObjects::Picture)->Get<Sprite>()->SetName(data->picture);
    guideLabel->fontSize = data->fontSize;
    bgSprite->SetSize(Vector2(data->width, data->height));

    // Shares of the design size from the centre: at a design height of 1080, the default -0.365
    // puts the window 394.2 below the middle.
    const Vector2 place = data->windowAnchor * Ui::kDesignSize;
    bgSprite->sceneObject->SetLocalPosition({place, 0});
    Log::Info("BasedWidth : {} , BasedHeight : {}, result : ({}, {})", Ui::kDesignSize.x, Ui::kDesignSize.y, place.x,
              place.y);

    // Without a button neither may react, or a tap would close a step that is meant to stay up.
    bgButton->SetEnabled(data->isButton);
    blockBGBtn->SetEnabled(data->isButton);
    // Needs the lobby's robot view as well as the flag, since the button acts on that view.
    GetButton(Buttons::NextModel_Btn)
        ->sceneObject->SetActive(data->hasNextModelButton && Zarn_LobbyRobotViewSection::S);
    // The panels would cover the tile that the arrow points at. OnClose shows them again under the
    // same condition.
    if (data->arrowTile) ShowRobotPanels(false);
    ShowText(data);
    // Run at once, so that the arrow and the frame stand right without waiting for the next
    // update.
    OnUpdate();
}

void TutorialExplaination_Popup::OnUpdate() {
    if (!data_) return;
    GetSceneObject(SceneObjects::TapHint)->SetActive(data_->isButton && !isPlayTyping);

    const std::optional<Rect> target = data_->ArrowTarget();
    spriteAnimation->SetActive(target.has_value());
    // Tested before the margin is added, as even a bare point would have a size after it.
    GetSceneObject(SceneObjects::Frame)->SetActive(target && !target->IsEmpty());
    // A margin of 8 on each side makes a target of 100 by 40 into 116 by 56, and a point into 16
    // by 16.
    if (target) PointAt({Ui::ToUnits(target->min) - kFrameMargin, Ui::ToUnits(target->max) + kFrameMargin});
}

void TutorialExplaination_Popup::PointAt(const Rect& target) const {
    const Ref<SceneObject> frame = GetSceneObject(SceneObjects::Frame);
    frame->SetLocalPosition({target.Center(), 0});
    frame->Get<Sprite>()->SetSize(target.Size());

    // Half the view, because positions count from the centre: 1920 by 1080 spans (-960, -540) to
    // (960, 540).
    const Vector2 view = Ui::ViewSize() / 2.0F;
    const ArrowPlacement place = PlaceArrow(target, spriteAnimation->Get<Widget>()->Size(), kBobHeight, {-view, view},
                                            WhatToLeaveInView(sceneObject, bgSprite->sceneObject, target));
    // Swings between 0 and 16 at 48 units a second, so one way takes a third of a second.
    // PlaceArrow gets the same 16 as its reach, which keeps the whole swing inside the body it
    // tested.
    const float bob = PingPong(Time::Seconds() * kBobSpeed, kBobHeight);
    spriteAnimation->SetLocalPosition({place.tip + place.away * bob, 0});
    spriteAnimation->SetLocalRotation(Euler(0, 0, place.degrees));
}

Routine TutorialExplaination_Popup::FlowText(Ref<TutorialExplainPopupSetupData> data) {
    // A call while a text is still being typed does nothing, so two routines never write into the
    // label together.
    if (isPlayTyping) co_return;
    Routine typing = Type(guideLabel, texts, kSecondsPerStep);
    co_await std::move(typing);
    // A step with a button keeps its backdrop and goes on blocking the board until it is tapped
    // away.
    if (data->isButton) co_return;
    // The player has to act on what lies behind the window now, so the backdrop must go as well as
    // the block on board taps.
    blockBGBtn->sceneObject->SetActive(false);
    LetTapsReachBoard(true);
}

void TutorialExplaination_Popup::OnClickButton() {
    // A tap during typing only sets the flag and leaves the step open. It takes a tap after the
    // typing to move on, so no step is counted before its text is complete.
    if (isPlayTyping) {
        isTouched = true;
        return;
    }
    ++TutorialData::S->curTutorialIdx;
    TutorialData::S->isOnTutorialPopup = false;
    LetTapsReachBoard(true);
    ClosePopupUI();
}

void TutorialExplaination_Popup::OnClickNextModelButton() const {
    const Ref<Zarn_LobbyRobotViewSection> robots = Zarn_LobbyRobotViewSection::S;
    if (!robots) return;
    // The robot changes first, because the label is then set from the selected robot.
    robots->OnClickNextModelBtnforTutorial();
    if (const Ref<LobbyScene_UI> lobby = Managers::UI().GetSceneUI<LobbyScene_UI>())
        lobby->ChangeRobotNameLabelToSelectedRobot();
}

void TutorialExplaination_Popup::OnClose() {
    // data_ is still null if the popup closes before SetWindow has given it a step.
    if (data_ && data_->arrowTile) ShowRobotPanels(true);
}
