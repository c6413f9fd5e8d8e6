// Turn angles in degrees; positive turns right.
#pragma once

#include "foundation/Common.h"
#include "foundation/util/Zarn_Utils.h"

enum class ArenaSection;

class Zarn_Rotation {
public:
    static constexpr float cw = 90;
    static constexpr float ccw = -90;
    static constexpr float flip = 180;
    static constexpr float offset = Zarn_Utils::offset;

    // How a blocked computer robot turns: in a quadrant towards the middle of the board, on a centre line around.
    static float GetAngleUsingSectionAndDirection(ArenaSection section, const Vector3& forward);
    static float GetAngleUsingSectionAndDirection(ArenaSection section, Ref<SceneObject> bot);
    static float GetAngle(const Vector3& botForward, const Vector3& rotationDir);
    static float GetAngle(Ref<SceneObject> bot, const Vector3& targetPos);

    // `angular` is in degrees per second.
    Zarn_Rotation(Ref<SceneObject> owner, float angular) : owner_(owner), angular_(angular) {}

    // This object must outlive the routine.
    Routine RotateBy(Vector3 axis, float angle) const;

private:
    Ref<SceneObject> owner_;
    float angular_;
};
