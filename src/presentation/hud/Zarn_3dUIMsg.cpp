#include "presentation/hud/Zarn_3dUIMsg.h"

#include "arena/Zarn_ArenaSetter.h"
#include "arena/Zarn_PrefabFactory.h"
#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Sprite.h"
#include "foundation/managers/PoolManager.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"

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

void Zarn_3dUIMsg::StartMove() {
    bg->SetAlpha(1);
    KeepApparentSize();
    StartRoutine(Rise());
}

void Zarn_3dUIMsg::KeepApparentSize() const {
    constexpr float kScalePerDistance = 0.065F;
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S ? Zarn_PlayerManager::S->I : nullptr;
    if (!player || !player->playerCam) return;
    const Vector3 center = Zarn_ArenaSetter::S->GetCenterTransform()->Position();
    const float distance = Distance(player->playerCam->sceneObject->Position(), center);
    bg->sceneObject->SetLocalScale(originBGScale * distance * kScalePerDistance);
}

Routine Zarn_3dUIMsg::Rise() {
    constexpr float kFadeFromHeight = 0.4F;
    const Vector3 origin = sceneObject->Position();
    for (float height = 0; height < moveRange;) {
        height += Time::kStep * speed;
        sceneObject->SetPosition(origin + kUp * height);
        if (height > kFadeFromHeight) bg->SetAlpha(bg->Alpha() - Time::kStep);
        co_await NextFrame();
    }
    Zarn_PrefabFactory::S->PushObject(sceneObject->Get<Poolable>());
}
