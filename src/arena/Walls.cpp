#include "arena/Walls.h"

#include <algorithm>
#include <array>

#include "engine/content/Description.h"

namespace {

// A hair over 15, so that rounding does not decide the limit itself.
constexpr float kBlockAngle = 15.001F;
constexpr float kHologramTravel = 1.5F;
constexpr float kHologramSeconds = 1.5F;

Vector3 WorldDirection(WallBlockPoint::BlockDirection direction) {
    const std::array directions{kLeft,         kRight,        kForward, kBack, kForward + kLeft, kForward + kRight,
                                kBack + kLeft, kBack + kRight};
    return Normalized(directions.at(static_cast<std::size_t>(direction)));
}

}  // namespace

REGISTER_TYPE(WallBlockPoint, Component);
REGISTER_TYPE(TokyoHologramWall, Component);

void WallBlockPoint::Describe(Description<WallBlockPoint>& type) {
    type.Field("blockDirections", &WallBlockPoint::blockDirections);
}

void WallBlockPoint::OnStart() {
    for (const BlockDirection direction : blockDirections) directions.push_back(WorldDirection(direction));
}

bool WallBlockPoint::IsBlock(const Vector3& movingDir) const {
    return std::ranges::any_of(directions,
                               [&](const Vector3& blocked) { return Angle(movingDir, blocked) <= kBlockAngle; });
}

void TokyoHologramWall::Move(bool moveDown) {
    // Moves are relative, so a second one on top of the first would leave the wall at the wrong height for good.
    if (!move_.IsPending()) move_ = StartRoutine(CorMove(moveDown));
}

// Eases out, and so covers only 78 percent of the way: a rise undoes exactly what a sink did.
Routine TokyoHologramWall::CorMove(bool moveDown) {
    const Vector3 target = sceneObject->LocalPosition() + (moveDown ? kDown : kUp) * kHologramTravel;
    for (Time::FrameNumber frame = 0; frame <= Time::FramesFor(kHologramSeconds); ++frame) {
        sceneObject->SetLocalPosition(Lerp(sceneObject->LocalPosition(), target, Time::kStep));
        co_await NextFrame();
    }
    isShowing = !moveDown;
}
