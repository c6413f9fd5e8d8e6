// One of the match's large banners.
#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/Common.h"
#include "presentation/hud/MessageTypes.h"

class Zarn_SpriteAnimationMSG : public Component {
public:
    static void Describe(Description<Zarn_SpriteAnimationMSG>& type);

    float fadeTime = 1;
    // How long the last frame stays before the fade.
    float exposureTime = 1.5F;
    Ref<Sprite> ui2dSprite;
    Ref<SpriteAnimation> ui2dSpriteAnimation;
    SpriteFrames DefeatFrames, playerControlFrames, RoundOverFrames, SuddenDeathFrames, VictoryFrames;

    void SetMSG(GuideMSGType msgType, bool isNeedFadeOut);

private:
    void Play(const SpriteFrames& frames, Vector2 size) const;
    Routine FadeOut();
};
