// The burst of coins or diamonds over a reward. It releases its object when it has played.
#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/Common.h"

class SpriteAnimator : public Component {
public:
    enum class SpriteFrames { GoldFrames, DiamondFrames };

    static void Describe(Description<SpriteAnimator>& type);

    Ref<SpriteAnimation> animation;
    engine::SpriteFrames GetGoldRewardFrames;
    engine::SpriteFrames GetDiamondRewardFrames;

    void SetSpriteFrames(SpriteFrames type);
};
