#include "presentation/hud/Zarn_3dUIMsg.h"

#include <algorithm>

#include "arena/Zarn_PrefabFactory.h"
#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/PoolManager.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/hud/Zarn_RobotPanel.h"

REGISTER_TYPE(Zarn_3dUIMsg, Component);

void Zarn_3dUIMsg::Describe(Description<Zarn_3dUIMsg>& type) {
    type.Field("speed", &Zarn_3dUIMsg::speed).Field("moveRange", &Zarn_3dUIMsg::moveRange);
}

void Zarn_3dUIMsg::OnWake() {
    bg = sceneObject->Child("BG")->Get<Sprite>();
    originBGScale = bg->sceneObject->LocalScale();
}

void Zarn_3dUIMsg::SetMsg(MSG3DEventType msgType, int optionValue) const {
    switch (msgType) {
        case MSG3DEventType::PointUp: bg->SetName("Point+1"); break;
        case MSG3DEventType::PointDown: bg->SetName("Point-1"); break;
        case MSG3DEventType::hpUp: bg->SetName("HP+1"); break;
        case MSG3DEventType::hpDown: bg->SetName(fmt::format("HP-{}", optionValue)); break;
        case MSG3DEventType::Miss: bg->SetName("Miss"); break;
        case MSG3DEventType::NoPoint: bg->SetName("NoPoint"); break;
    }
}

void Zarn_3dUIMsg::StartMove(Ref<SceneObject> tag) {
    tag_ = tag;
    bg->SetAlpha(1);
    KeepApparentSize();
    StartRoutine(Rise());
}

// By the camera's distance to the message itself: measured to the middle of the board, a close shot of a robot at the
// edge brought the message up to a third of the screen.
void Zarn_3dUIMsg::KeepApparentSize() const {
    constexpr float kScalePerDistance = 0.065F;
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S ? Zarn_PlayerManager::S->I : nullptr;
    if (!player || !player->playerCam) return;
    const float distance = Distance(player->playerCam->sceneObject->Position(), sceneObject->Position());
    bg->sceneObject->SetLocalScale(originBGScale * distance * kScalePerDistance);
}

float Zarn_3dUIMsg::MissingClearance() const {
    // In pixels.
    constexpr float kGap = 4;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return 0;
    const Rect message = Ui::ScreenRect(bg->sceneObject);
    const float viewTop = std::max(Ui::ToPixels(Ui::ViewSize() / 2.0F).y, Ui::ToPixels(-Ui::ViewSize() / 2.0F).y);
    float needed = 0;
    for (const Zarn_RobotPanel* panel : Zarn_RobotPanel::Running()) {
        const bool isOwn = panel->tag == tag_;
        const Rect covered = Ui::ShownArea(panel->tag);
        const bool isBeside = message.max.x <= covered.min.x || message.min.x >= covered.max.x;
        if (covered.IsEmpty() || isBeside || message.min.y >= covered.max.y + kGap) continue;
        // Another robot's tag only when the message is on it, and then not at the price of leaving the screen.
        const float lift = covered.max.y + kGap - message.min.y;
        if (!isOwn && (message.max.y <= covered.min.y || message.max.y + lift > viewTop)) continue;
        needed = std::max(needed, lift);
    }
    if (needed == 0) return 0;
    const Vector3 here = sceneObject->Position();
    const float pixelsPerUnit = camera->WorldToScreen(here + kUp).y - camera->WorldToScreen(here).y;
    // Seen from straight above, height does not move it on the screen.
    constexpr float kLeastPixelsPerUnit = 1;
    if (pixelsPerUnit < kLeastPixelsPerUnit) return 0;
    return needed / pixelsPerUnit;
}

Routine Zarn_3dUIMsg::Rise() {
    constexpr float kFadeFromHeight = 0.4F;
    const Vector3 origin = sceneObject->Position();
    float clearance = 0;
    for (float height = 0; height < moveRange;) {
        height += Time::kStep * speed;
        // Only ever upward, so that it does not bob when the tag below it moves.
        clearance += std::max(MissingClearance(), 0.0F);
        sceneObject->SetPosition(origin + kUp * (height + clearance));
        if (height > kFadeFromHeight) bg->SetAlpha(bg->Alpha() - Time::kStep);
        co_await NextFrame();
    }
    Zarn_PrefabFactory::S->PushObject(sceneObject->Get<Poolable>());
}
