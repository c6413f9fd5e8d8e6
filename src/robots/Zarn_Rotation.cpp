/*
 * Works out signed turn angles and carries them out over time; the static functions only compute,
 * and RotateBy turns the owner.
 */
#include "robots/Zarn_Rotation.h"

#include <cmath>

#include "arena/Zarn_Tile.h"
#include "foundation/util/Zarn_Utils.h"

float Zarn_Rotation::GetAngleUsingSectionAndDirection(ArenaSection section, const Vector3& forward) {
    using namespace Zarn_Utils;
    const auto clockwiseIf = [](bool condition) { return condition ? cw : ccw; };
    switch (section) {
        case ArenaSection::None: return 0;
        // In this quadrant each turn ends facing back or left: right turns by 90 to back, forward
        // by -90 to left.
        case ArenaSection::OneQudrant: return clockwiseIf(IsBackward(forward) || IsRight(forward));
        case ArenaSection::TwoQudrant: return clockwiseIf(IsForward(forward) || IsRight(forward));
        case ArenaSection::ThreeQudrant: return clockwiseIf(IsForward(forward) || IsLeft(forward));
        case ArenaSection::FourQudrant: return clockwiseIf(IsBackward(forward) || IsLeft(forward));
        default: return flip;
    }
}

float Zarn_Rotation::GetAngleUsingSectionAndDirection(ArenaSection section, Ref<SceneObject> bot) {
    return GetAngleUsingSectionAndDirection(section, bot->Forward());
}

float Zarn_Rotation::GetAngle(const Vector3& botForward, const Vector3& rotationDir) {
    const float angle = Angle(botForward, rotationDir);
    // The cross product gives the side: from (0, 0, 1) to (1, 0, 0) its y is 1, so the angle is
    // +90. Straight behind, y is 0, which gives -180.
    return angle == 0 || glm::cross(botForward, rotationDir).y > 0 ? angle : -angle;
}

float Zarn_Rotation::GetAngle(Ref<SceneObject> bot, const Vector3& targetPos) {
    return GetAngle(bot->Forward(), targetPos - bot->Position());
}

Routine Zarn_Rotation::RotateBy(Vector3 axis, float angle) const {
    const Vector3 from = EulerAngles(owner_->Rotation());
    // Interpolating angles keeps to the sign's way round: 350 turned by 90 runs up to 440, not
    // back to 80.
    const Vector3 to = from + axis * angle;
    const float duration = std::abs(angle / angular_);
    for (const auto start = Time::Frame(); Time::Since(start) < duration;) {
        owner_->SetRotation(Euler(Lerp(from, to, Time::Since(start) / duration)));
        co_await NextFixedStep();
    }
    // The loop stops short of the end, so this sets the exact angle; for an angle of 0 it is the
    // only step.
    owner_->SetRotation(Euler(to));
}
