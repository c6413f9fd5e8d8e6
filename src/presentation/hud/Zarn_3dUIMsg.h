// A pooled message, such as a point gained or a miss, that rises from a robot and fades.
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
    void StartMove();

private:
    void OnWake() override;
    void OnFixedUpdate() override { KeepApparentSize(); }
    void KeepApparentSize() const;
    Routine Rise();
};
