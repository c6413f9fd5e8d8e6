// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees. Euler angles apply z, then x, then y; a
// positive yaw turns forward into right and a positive pitch turns it down.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string_view>

namespace engine {

// Unlike glm's default, these start as zero or identity (the build sets GLM_FORCE_CTOR_INIT).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 kZero{0, 0, 0}, kOne{1, 1, 1};
inline const Vector3 kRight{1, 0, 0}, kLeft{-1, 0, 0};
inline const Vector3 kUp{0, 1, 0}, kDown{0, -1, 0};
inline const Vector3 kForward{0, 0, 1}, kBack{0, 0, -1};
inline const Quaternion kNoRotation{1, 0, 0, 0};

// As seen on screen (sRGB), with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

float Clamp01(float value);
// Rises from 0 to length and falls back, over and over.
float PingPong(float time, float length);

// Interpolations clamp t to 0..1.
float Lerp(float from, float to, float t);
Vector3 Lerp(const Vector3& from, const Vector3& to, float t);
Color Lerp(const Color& from, const Color& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

float Length(const Vector3& vector);
float Distance(const Vector3& from, const Vector3& to);
// Zero for a vector too short to have a direction.
Vector3 Normalized(const Vector3& vector);
Vector3 WithY(const Vector3& vector, float y);
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDistance);
// 0 to 180; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Quaternion& from, const Quaternion& to);

Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float pitch, float yaw, float roll);
// Each from 0 up to 360.
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// No rotation for a zero direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

}  // namespace engine
