#include "presentation/hud/Zarn_SpriteAnimationMSG.h"

#include "engine/content/Description.h"

namespace {

const Vector2 kLargeBanner{680, 180};
const Vector2 kSmallBanner{450, 76};

}  // namespace

REGISTER_TYPE(Zarn_SpriteAnimationMSG, Component);

void Zarn_SpriteAnimationMSG::Describe(Description<Zarn_SpriteAnimationMSG>& type) {
    type.Field("fadeTime", &Zarn_SpriteAnimationMSG::fadeTime)
        .Field("exposureTime", &Zarn_SpriteAnimationMSG::exposureTime)
        .Field("ui2dSprite", &Zarn_SpriteAnimationMSG::ui2dSprite)
        .Field("ui2dSpriteAnimation", &Zarn_SpriteAnimationMSG::ui2dSpriteAnimation)
        .Field("DefeatFrames", &Zarn_SpriteAnimationMSG::DefeatFrames)
        .Field("playerControlFrames", &Zarn_SpriteAnimationMSG::playerControlFrames)
        .Field("RoundOverFrames", &Zarn_SpriteAnimationMSG::RoundOverFrames)
        .Field("SuddenDeathFrames", &Zarn_SpriteAnimationMSG::SuddenDeathFrames)
        .Field("VictoryFrames", &Zarn_SpriteAnimationMSG::VictoryFrames);
}

void Zarn_SpriteAnimationMSG::SetMSG(GuideMSGType msgType, bool isNeedFadeOut) {
    switch (msgType) {
        case GuideMSGType::Victory: Play(VictoryFrames, kLargeBanner); break;
        case GuideMSGType::Defeat: Play(DefeatFrames, kLargeBanner); break;
        case GuideMSGType::RoundEnd: Play(RoundOverFrames, kSmallBanner); break;
        case GuideMSGType::SuddenDeath: Play(SuddenDeathFrames, kLargeBanner); break;
        default: Log::Error("sprite animation SetMSG Error");
    }
    if (isNeedFadeOut) StartRoutine(FadeOut());
}

void Zarn_SpriteAnimationMSG::Play(const SpriteFrames& frames, Vector2 size) const {
    ui2dSprite->SetSize(size);
    ui2dSpriteAnimation->frames = frames;
    ui2dSpriteAnimation->Play();
}

Routine Zarn_SpriteAnimationMSG::FadeOut() {
    co_await WaitUntil([this] { return !ui2dSpriteAnimation->IsPlaying(); });
    co_await WaitSeconds(exposureTime);
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < fadeTime;) {
        ui2dSprite->SetAlpha(ui2dSprite->Alpha() - Time::kStep);
        co_await NextFrame();
    }
    sceneObject->Destroy();
}
