// A pooled message, such as a point gained or a miss, that rises from a robot and fades. It rises clear of the robot's
// tag, so that the name and the hit points that it speaks of stay readable, and of the other tags that it would cover.
#pragma once

#include "foundation/Common.h"
#include "presentation/hud/MessageTypes.h"

namespace engine {
class Sprite;
}

class Zarn_3dUIMsg : public Component {
public:
    static void Describe(Description<Zarn_3dUIMsg>& type);

    // In world units.
    float speed = 1;
    float moveRange = 1;
    Ref<Sprite> bg;
    Vector3 originBGScale;

    // The option value is the damage of an hpDown.
    void SetMsg(MSG3DEventType msgType, int optionValue) const;
    // The tag is the one to keep clear of, if any.
    void StartMove(Ref<SceneObject> tag = nullptr);

private:
    void OnWake() override;
    void OnFixedUpdate() override { KeepApparentSize(); }
    void KeepApparentSize() const;
    // How much higher, in world units, the message must stand so that none of it covers a tag on the screen.
    float MissingClearance() const;
    Routine Rise();

    Ref<SceneObject> tag_;
};
