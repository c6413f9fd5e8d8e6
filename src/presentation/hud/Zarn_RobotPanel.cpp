#include "presentation/hud/Zarn_RobotPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "foundation/Define.h"
#include "foundation/ui/Palette.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/hud/TagLayout.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "robots/Zarn_Robot.h"

namespace {

// Between raised tags, in interface units.
constexpr float kTagGap = 6;
// The share of the way to its place that a raised tag goes in a frame, so that it glides rather than jumps.
constexpr float kTagEase = 0.25F;
constexpr float kStemWidth = 4;

// Seen from above, the room over a robot's head is the tile beyond it, which may be the one to touch. The more the
// camera looks down, the further the tags come down onto their robots' own tiles.
float TopViewDrop() {
    constexpr float kDrop = 48;
    // About 14 degrees short of straight down: well above the usual tilt and the close shots. Straight down is 1.
    constexpr float kSteep = 0.97F;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return 0;
    const float downward = glm::dot(camera->sceneObject->Forward(), kDown);
    return kDrop * std::clamp((downward - kSteep) / (1 - kSteep), 0.0F, 1.0F);
}

// By the part of an emoticon's name after the robot's. Empty for a name that is no emoticon's.
std::string SoundFileOf(const std::string& emoticonName) {
    static const std::map<std::string, std::string> kFiles{
        {"Joy", "Joy.wav"},
        {"Surprise", "SurpriseHappinessThumbsUp.wav"},
        {"ThumbsUp", "SurpriseHappinessThumbsUp.wav"},
        {"Happiness", "SurpriseHappinessThumbsUp.wav"},
        {"Sadness", "SadSurrender.wav"},
        {"Surrender", "SadSurrender.wav"},
        {"MakeFunOf", "MakeFunOfBoo.wav"},
        {"Boo", "MakeFunOfBoo.wav"},
        {"QuestionMark", "QuestionHi.wav"},
        {"Hi", "QuestionHi.wav"},
        {"Laughter", "Laugh.wav"},
        {"Angry", "Angry.wav"},
    };
    const auto file = kFiles.find(emoticonName.substr(emoticonName.find('_') + 1));
    return file == kFiles.end() ? "" : file->second;
}

}  // namespace

REGISTER_TYPE(Zarn_RobotPanel, Component);

void Zarn_RobotPanel::Describe(Description<Zarn_RobotPanel>& type) {
    type.Field("hpSprites", &Zarn_RobotPanel::hpSprites)
        .Field("shieldSprites", &Zarn_RobotPanel::shieldSprites)
        .Field("IDLabel", &Zarn_RobotPanel::IDLabel)
        .Field("orderNumberLabel", &Zarn_RobotPanel::orderNumberLabel)
        .Field("msgTransform", &Zarn_RobotPanel::msgTransform)
        .Field("controlWaitSprite", &Zarn_RobotPanel::controlWaitSprite)
        .Field("emoticonSprite", &Zarn_RobotPanel::emoticonSprite)
        .Field("ownMark", &Zarn_RobotPanel::ownMark)
        .Field("tag", &Zarn_RobotPanel::tag)
        .Field("stem", &Zarn_RobotPanel::stem);
}

// The pips are cleared here and not at the start, which would undo what a snapshot sets in the robot's first frame.
void Zarn_RobotPanel::OnWake() {
    owner = sceneObject->GetInParents<Zarn_Robot>();
    bubblePosition_ = msgTransform->LocalPosition();
    tagPosition_ = tag->LocalPosition();
    stemPosition_ = stem->sceneObject->LocalPosition();
    RaiseTo(0);
    ShowShield(0);
}

void Zarn_RobotPanel::IDSet(int playerNumber) {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    if (!player) return;
    IDLabel->SetText(Label::Escape(player->nickName));
    IDLabel->sceneObject->SetActive(!player->IsLocal());
    ownMark->SetActive(player->IsLocal());
}

void Zarn_RobotPanel::RenewShield(int shieldPoint) {
    ShowShield(shieldPoint);
    if (owner) HpRenew(owner->HitCount());
}

void Zarn_RobotPanel::ShowShield(int shieldPoint) {
    const bool isShown = shieldPoint == 1 || shieldPoint == 2;
    for (const Ref<Sprite>& pip : shieldSprites) pip->SetColor(isShown ? kWhite : kClear);
    if (shieldPoint == 1) shieldSprites.front()->SetColor(Palette::kRed);
}

void Zarn_RobotPanel::HpRenew(int hitCount) {
    if (!owner) return;
    const bool isShielded = owner->addOnsMgr && owner->addOnsMgr->ShieldPoints() > 0;
    for (int pip = 0; pip < std::ssize(hpSprites); ++pip) {
        hpSprites[pip]->SetColor(isShielded ? kClear : pip < hitCount ? Palette::kRed : Palette::kGreen);
    }
}

void Zarn_RobotPanel::OrderNumberSet(int orderNumber) {
    orderNumber_ = orderNumber;
    orderNumberLabel->SetText(orderNumber == kNoOrder ? "-" : std::to_string(orderNumber));
}

void Zarn_RobotPanel::ShowTurn(int actingOrder) {
    constexpr float kActingScale = 1.3F;
    // The interface's quiet text: still readable over any floor, but plainly not next.
    constexpr Color kDone = Palette::FromRgb(0x9DB0D0);
    const bool isActing = actingOrder != kNoOrder && orderNumber_ == actingOrder;
    const bool isDone = actingOrder != kNoOrder && orderNumber_ != kNoOrder && orderNumber_ < actingOrder;
    const Ref<SceneObject> badge = orderNumberLabel->sceneObject->Parent();
    const Ref<Sprite> back = badge->Get<Sprite>();
    back->SetName(isActing ? "Circle" : "Timer_Back");
    back->SetColor(isActing ? Palette::kAmber : kWhite);
    orderNumberLabel->SetColor(isActing ? Palette::kNavy : isDone ? kDone : Palette::kAmber);
    badge->SetLocalScale(kOne * (isActing ? kActingScale : 1.0F));
}

void Zarn_RobotPanel::IndicateControl(bool show) {
    controlWaitSprite->sceneObject->SetActive(show);
    if (show) controlWaitSprite->Play();
}

void Zarn_RobotPanel::EmoticonPlay(EmoticonType emoticonType) {
    const std::string name = EnumName(emoticonType);
    emoticonSprite->SetName(name);
    if (const std::string file = SoundFileOf(name); !file.empty()) {
        Zarn_SoundManager::Play("Assets/_SFX/EmoticonSound/" + file);
    }
    KeepBubbleInView();
    emoticonSprite->sceneObject->GetInParents<Animator>()->Play("Show");
}

// There is no room for it above a robot in the far row, so there it stands beside the tag, on the side towards the
// middle of the screen, rather than over the name.
void Zarn_RobotPanel::KeepBubbleInView() const {
    constexpr float kGap = 8;
    const Vector2 origin = Ui::ToUnits(Ui::ScreenRect(tag).max);
    const Vector2 bubble = msgTransform->Get<Sprite>()->Size();
    const float headroom = Ui::ViewSize().y / 2 - origin.y;
    Vector3 position = bubblePosition_;
    if (headroom < position.y + bubble.y) {
        position.y = std::min(headroom - bubble.y, position.y);
        Rect area = TagArea();
        area.min.y += lift_;
        area.max.y += lift_;
        const bool toTheLeft = origin.x > 0;
        position.x =
            toTheLeft ? area.min.x - origin.x - kGap - bubble.x / 2 : area.max.x - origin.x + kGap + bubble.x / 2;
    }
    msgTransform->SetLocalPosition(position);
}

bool Zarn_RobotPanel::IsEmoticonShowing() const {
    return emoticonSprite->sceneObject->GetInParents<Animator>()->CurrentState() != "New State";
}

void Zarn_RobotPanel::ArrangeTags() {
    const float drop = TopViewDrop();
    std::vector<Zarn_RobotPanel*> shown;
    std::vector<Rect> areas;
    for (Zarn_RobotPanel* panel : Running()) {
        panel->drop_ = drop;
        panel->RaiseTo(panel->lift_);
        if (!Ui::IsShown(panel->tag)) continue;
        // Not for a robot behind the camera.
        const Rect area = panel->TagArea();
        if (!std::isfinite(area.min.x + area.min.y + area.max.x + area.max.y)) continue;
        shown.push_back(panel);
        areas.push_back(area);
    }
    const std::vector<float> lifts = TagLayout::Lifts(areas, kTagGap);
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->RaiseTo(lifts[i]);

    const Ref<Zarn_Robot> acting = SimulationObserver::Instance ? SimulationObserver::Instance->currentPusher : nullptr;
    const int actingOrder = acting && acting->panel ? acting->panel->orderNumber_ : kNoOrder;
    for (Zarn_RobotPanel* panel : Running()) panel->ShowTurn(actingOrder);
}

Rect Zarn_RobotPanel::TagArea() const {
    const std::array<Ref<SceneObject>, 3> parts{hpSprites.front()->sceneObject->Parent(),
                                                orderNumberLabel->sceneObject->Parent(),
                                                ownMark->IsActive() ? ownMark : IDLabel->sceneObject};
    // The parts hang right under the tag, which is laid out once for the three.
    const Placement above = Layout::PlacementOf(tag);
    const auto unitsOf = [&](std::size_t i) {
        const Ref<SceneObject>& part = parts[i];
        Rect rect{};
        if (part->Parent() == tag) {
            const Placement placement = Layout::PlacementBelow(above, part);
            rect = placement.toScreen.Around(placement.rect);
        } else {
            rect = Ui::ScreenRect(part);
        }
        return Rect{Ui::ToUnits(rect.min), Ui::ToUnits(rect.max)};
    };
    Rect area = unitsOf(0).Joined(unitsOf(1)).Joined(unitsOf(2));
    area.min.y -= lift_;
    area.max.y -= lift_;
    return area;
}

void Zarn_RobotPanel::RaiseTo(float lift) {
    constexpr float kSettled = 0.5F;
    lift_ = std::abs(lift - lift_) < kSettled ? lift : lift_ + (lift - lift_) * kTagEase;
    tag->SetLocalPosition(tagPosition_ + Vector3(0, lift_ - drop_, 0));
    stem->sceneObject->SetLocalPosition(stemPosition_ - Vector3(0, drop_, 0));
    stem->sceneObject->SetActive(lift_ > kSettled);
    stem->SetSize({kStemWidth, lift_});
}
