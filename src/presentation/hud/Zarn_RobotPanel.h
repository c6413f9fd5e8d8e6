// What floats over a robot: hit points, shield, nickname, its place in the turn order, and emoticons.
//
// Robots side by side would have their tags cover each other, so the tags of those behind are raised clear, each on a
// stem down to its robot. While the orders are played, the place of the robot whose order it is lights up, and those
// that have had their turn go quiet.
#pragma once

#include "engine/scene/Roster.h"
#include "engine/ui/Rect.h"
#include "foundation/Common.h"
#include "wire/GameTypes.h"

namespace engine {
class Label;
class Sprite;
class SpriteAnimation;
}  // namespace engine
class Zarn_Robot;

class Zarn_RobotPanel : public Component, public Roster<Zarn_RobotPanel> {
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
    // Everything above but the stem, raised together.
    Ref<SceneObject> tag;
    // Joins a raised tag to its robot.
    Ref<Sprite> stem;
    Ref<Zarn_Robot> owner;

    // Raises the tags that would cover others, and shows whose turn it is. Once a frame, after everything has moved.
    static void ArrangeTags();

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
    // Where the tag would stand unraised, in interface units from the centre of the screen.
    Rect TagArea() const;
    void RaiseTo(float lift);
    // By the order number of the robot now acting, or kNoOrder.
    void ShowTurn(int actingOrder);

    Vector3 bubblePosition_{};
    Vector3 tagPosition_{};
    Vector3 stemPosition_{};
    float lift_ = 0;
    // How far the tag comes down towards its robot while the camera looks down on the board.
    float drop_ = 0;
    int orderNumber_ = kNoOrder;
};
