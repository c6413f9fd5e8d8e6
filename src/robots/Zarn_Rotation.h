// Turn angles in degrees; positive turns right.
#pragma once

#include "foundation/Common.h"

enum class ArenaSection;

namespace Zarn_Rotation {

// How a blocked computer robot turns: in a quadrant towards the middle of the board, on a centre line around.
float GetAngleUsingSectionAndDirection(ArenaSection section, const Vector3& forward);
float GetAngle(const Vector3& botForward, const Vector3& rotationDir);
float GetAngle(Ref<SceneObject> bot, const Vector3& targetPos);
// `angular` is in degrees per second.
Routine RotateBy(Ref<SceneObject> owner, float angular, Vector3 axis, float angle);

}  // namespace Zarn_Rotation
