#pragma once

#include <cmath>

#include "engine/ui/Rect.h"

namespace engine {

// A flat transform, given by where it takes the two axes and the origin.
struct Affine {
    Vector2 x{1, 0};
    Vector2 y{0, 1};
    Vector2 origin;

    static Affine Scaling(Vector2 scale, Vector2 origin = {}) { return {{scale.x, 0}, {0, scale.y}, origin}; }

    Vector2 Direction(Vector2 vector) const { return x * vector.x + y * vector.y; }
    Vector2 Point(Vector2 point) const { return origin + Direction(point); }
    Rect Around(const Rect& rect) const {
        const Vector2 half = rect.Size() * 0.5F;
        const Vector2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
        const Vector2 center = Point(rect.Center());
        return {center - reach, center + reach};
    }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }

    // What has been scaled to nothing has no way back: everything then maps to the origin.
    Affine Inverse() const {
        const float determinant = x.x * y.y - y.x * x.y;
        if (determinant == 0) return Scaling({});
        Affine inverse{Vector2(y.y, -x.y) / determinant, Vector2(-y.x, x.x) / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // Neither turned nor mirrored.
    bool IsUpright() const {
        constexpr float kTolerance = 1e-4F;
        return std::abs(x.y) < kTolerance && std::abs(y.x) < kTolerance && x.x > 0 && y.y > 0;
    }
};

}  // namespace engine
