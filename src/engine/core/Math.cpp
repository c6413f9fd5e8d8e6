/*
 * Wraps glm for the left-handed, degree-based conventions of the header and gives degenerate input
 * a defined result. Directions pass through Normalized, whose exact kZero answer tells AngleAxis
 * and LookRotation to return no rotation. Euler and EulerAngles are a pair: the second takes apart
 * the turn order that the first builds, so they must change together.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr float kNoLength = 1e-5F;

// Moves the negative half of atan2's range up by a full turn, so -90 becomes 270. Rounding noise
// such as -0.00005 becomes 0 instead of jumping to almost 360.
float FullTurnDegrees(float radians) {
    constexpr float kNoise = 1e-4F;
    const float degrees = glm::degrees(radians);
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a hex digit, so "12G456" ends early and
    // is refused.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Six digits get an opaque alpha in the low byte: FF8000 becomes FF8000FF, which reads as red
    // 1, green 0.502, blue 0, alpha 1.
    if (text.size() == 6) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

float PingPong(float time, float length) {
    // A way of no length has nowhere to go, and the remainder of a division by 0 is not a number.
    if (length <= 0) return 0;
    // With length 2 and time 3, the remainder by 4 is 3, which lies 1 from the peak, so the result
    // is 1. glm::mod rounds down, so negative times bounce as well.
    return length - std::abs(glm::mod(time, 2 * length) - length);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Length(const Vector3& vector) {
    return glm::length(vector);
}

float Distance(const Vector3& from, const Vector3& to) {
    return glm::distance(from, to);
}

Vector3 Normalized(const Vector3& vector) {
    const float length = Length(vector);
    return length > kNoLength ? vector / length : kZero;
}

Vector3 WithY(const Vector3& vector, float y) {
    return {vector.x, y, vector.z};
}

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDistance) {
    const float distance = Distance(from, to);
    // Reaching the target returns it exactly, without overshoot or rounding. The test for 0 keeps
    // a negative maxDistance from dividing by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float Angle(const Vector3& from, const Vector3& to) {
    const glm::dvec3 a = from;
    const glm::dvec3 b = to;
    if (glm::length(a) * glm::length(b) < 1e-15) return 0;
    // Both arguments of atan2 grow with the two lengths, so nothing needs normalizing, and unlike
    // acos it stays precise near 0 and 180.
    return static_cast<float>(glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))));
}

float Angle(const Quaternion& from, const Quaternion& to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation. Without abs, a w of -1 would read as
    // 360 degrees instead of 0.
    return glm::degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight) * AngleAxis(roll, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const Vector3 forward = rotation * kForward;
    const Vector3 right = rotation * kRight;
    const float level = std::hypot(forward.x, forward.z);
    // Roll leaves forward alone, so pitch and yaw can be read from it. As level is never negative,
    // pitch lands in 0 to 90 or 270 to 360; a rotation built with pitch 100 comes back as 80, with
    // yaw and roll turned by 180.
    const float pitch = FullTurnDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about one axis: all of it counts as yaw.
    if (level < 1e-4F) return {pitch, FullTurnDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, FullTurnDegrees(std::atan2(forward.x, forward.z)),
            FullTurnDegrees(std::atan2(right.y, (rotation * kUp).y))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vector3 x = Normalized(glm::cross(up, z));
    // Here up is parallel to forward or zero, so another right axis is needed: world right less
    // its part along z, or, when z is itself nearly world right, one derived from kUp. Looking
    // straight up gives x = kRight.
    if (x == kZero) x = std::abs(z.x) < 0.9F ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    // Taking y from z and x keeps the axes perpendicular even when the given up is slanted.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace engine
