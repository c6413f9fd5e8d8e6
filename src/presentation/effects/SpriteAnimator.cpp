/*
 * Picks one of two frame sets, plays it from the shared animation, and has the resource manager
 * release its own object once the frames have run.
 */
#include "presentation/effects/SpriteAnimator.h"

#include "engine/content/Description.h"
#include "foundation/managers/Managers.h"

REGISTER_TYPE(SpriteAnimator, Component);

void SpriteAnimator::Describe(Description<SpriteAnimator>& type) {
    type.Field("animation", &SpriteAnimator::animation)
        .Field("GetGoldRewardFrames", &SpriteAnimator::GetGoldRewardFrames)
        .Field("GetDiamondRewardFrames", &SpriteAnimator::GetDiamondRewardFrames);
}

void SpriteAnimator::SetSpriteFrames(SpriteFrames type) {
    constexpr float kLastFrameSeconds = 0.1F;
    if (type != SpriteFrames::GoldFrames && type != SpriteFrames::DiamondFrames) {
        Log::Error("Wrong Type:{0}", static_cast<int>(type));
        return;
    }
    animation->frames = type == SpriteFrames::GoldFrames ? GetGoldRewardFrames : GetDiamondRewardFrames;
    animation->Play();
    // Frame count over rate gives the playing time: 12 frames at 24 per second last 0.5 seconds,
    // so the release comes after 0.6.
    const float seconds = static_cast<float>(animation->frames.names.size()) / animation->framesPerSecond;
    CallAfter(seconds + kLastFrameSeconds, [this] { Managers::Resource().DestoryAndRelease(sceneObject); });
}
