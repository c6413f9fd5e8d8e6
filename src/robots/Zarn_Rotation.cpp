#include "robots/Zarn_Rotation.h"

#include <cmath>

#include "arena/Zarn_Tile.h"
#include "foundation/util/Zarn_Utils.h"

namespace Zarn_Rotation {

float GetAngleUsingSectionAndDirection(ArenaSection section, const Vector3& forward) {
    using namespace Zarn_Utils;
    constexpr float kClockwise = 90;
    constexpr float kFlip = 180;
    const auto clockwiseIf = [](bool condition) { return condition ? kClockwise : -kClockwise; };
    switch (section) {
        case ArenaSection::None: return 0;
        case ArenaSection::OneQudrant: return clockwiseIf(IsBackward(forward) || IsRight(forward));
        case ArenaSection::TwoQudrant: return clockwiseIf(IsForward(forward) || IsRight(forward));
        case ArenaSection::ThreeQudrant: return clockwiseIf(IsForward(forward) || IsLeft(forward));
        case ArenaSection::FourQudrant: return clockwiseIf(IsBackward(forward) || IsLeft(forward));
        default: return kFlip;
    }
}

float GetAngle(const Vector3& botForward, const Vector3& rotationDir) {
    const float angle = Angle(botForward, rotationDir);
    return angle == 0 || glm::cross(botForward, rotationDir).y > 0 ? angle : -angle;
}

float GetAngle(Ref<SceneObject> bot, const Vector3& targetPos) {
    return GetAngle(bot->Forward(), targetPos - bot->Position());
}

Routine RotateBy(Ref<SceneObject> owner, float angular, Vector3 axis, float angle) {
    const Vector3 from = EulerAngles(owner->Rotation());
    const Vector3 to = from + axis * angle;
    const float duration = std::abs(angle / angular);
    for (const auto start = Time::Frame(); Time::Since(start) < duration;) {
        owner->SetRotation(Euler(Lerp(from, to, Time::Since(start) / duration)));
        co_await NextFixedStep();
    }
    owner->SetRotation(Euler(to));
}

}  // namespace Zarn_Rotation
