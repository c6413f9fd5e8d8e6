// What floats over a robot: hit points, shield, nickname, its place in the turn order, and emoticons.
#pragma once

#include "foundation/Common.h"
#include "wire/GameTypes.h"

namespace engine {
class Label;
class Sprite;
class SpriteAnimation;
}  // namespace engine
class Zarn_Robot;

class Zarn_RobotPanel : public Component {
public:
    static void Describe(Description<Zarn_RobotPanel>& type);

    static constexpr int kNoOrder = -1;

    std::vector<Ref<Sprite>> hpSprites;
    std::vector<Ref<Sprite>> shieldSprites;
    Ref<Label> IDLabel;
    Ref<Label> orderNumberLabel;
    Ref<SceneObject> msgTransform;
    Ref<SpriteAnimation> controlWaitSprite;
    Ref<Sprite> emoticonSprite;
    // Shown over the local player's robot only.
    Ref<SceneObject> ownMark;
    Ref<Zarn_Robot> owner;

    void IDSet(int playerNumber);
    void RenewShield(int shieldPoint);
    void HpRenew(int hitCount);
    void OrderNumberSet(int orderNumber);
    void IndicateControl(bool show);
    void EmoticonPlay(EmoticonType emoticonType);
    bool IsEmoticonShowing() const;

private:
    void OnWake() override;
    void ShowShield(int shieldPoint);
    void KeepBubbleInView() const;

    Vector3 bubblePosition_{};
};
