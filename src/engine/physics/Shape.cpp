/*
 * Holds the geometry behind collisions and queries. Overlaps first compares bounding spheres, then
 * picks the exact test for the pair of kinds; Entry picks the ray test in the same way. Box tests
 * multiply a vector by the axes matrix from the left, which takes it into the box's own
 * coordinates, where the box is aligned and centered on zero. This works as long as the axes are a
 * pure rotation.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float Squared(const Vector3& vector) {
    return glm::dot(vector, vector);
}

// Half the length of the box's shadow on the axis.
float Reach(const Shape& box, const Vector3& axis) {
    return glm::dot(glm::abs(axis * box.axes), box.halfSize);
}

// Two boxes are apart exactly when their shadows are apart on one of 15 axes.
bool BoxesOverlap(const Shape& a, const Shape& b) {
    const auto separates = [&](const Vector3& axis) {
        // The cross product of two parallel edges is almost zero and would say nothing, so it is
        // skipped. Other axes need no unit length, since both sides of the comparison grow with
        // it.
        return Squared(axis) > 1e-8F && std::abs(glm::dot(b.center - a.center, axis)) > Reach(a, axis) + Reach(b, axis);
    };
    // Three face directions of each box and nine cross products of their edges make up the 15
    // axes.
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

std::optional<float> SphereEntry(const Shape& sphere, const Ray& ray) {
    const Vector3 toCenter = sphere.center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // By Pythagoras: for radius 1, a center 5 along the ray and 0.6 beside it, this is 1 - 0.36 =
    // 0.64, so the ray enters at 5 - 0.8 = 4.2.
    const float halfChordSquared = sphere.radius * sphere.radius - Squared(toCenter - ray.direction * along);
    if (halfChordSquared < 0) return std::nullopt;
    const float entry = along - std::sqrt(halfChordSquared);
    // A negative entry means that the ray starts inside the sphere or has already passed it.
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<float> BoxEntry(const Shape& box, const Ray& ray) {
    const Vector3 origin = (ray.origin - box.center) * box.axes;
    const Vector3 direction = ray.direction * box.axes;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise they set no limit. This also avoids dividing by zero.
        if (std::abs(direction[axis]) < 1e-7F) {
            if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
            continue;
        }
        const float low = (-box.halfSize[axis] - origin[axis]) / direction[axis];
        const float high = (box.halfSize[axis] - origin[axis]) / direction[axis];
        // The ray is inside the box once it has entered all three pairs of faces and until it
        // leaves the first, hence the latest entry and the earliest exit. Min and max sort low and
        // high for rays that run backwards along the axis.
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

Shape Shape::Sphere(const Vector3& center, float radius) {
    return {false, center, radius};
}

Shape Shape::Box(const Vector3& center, const Vector3& halfSize, const Quaternion& rotation) {
    // The radius reaches the corners, so SpheresMeet can't reject a box that truly overlaps.
    return {true, center, Length(halfSize), glm::abs(halfSize), glm::mat3_cast(rotation)};
}

Vector3 Shape::ClosestPoint(const Vector3& point) const {
    if (!isBox) return MoveTowards(center, point, radius);
    // Clamped in the box's coordinates and turned back. A point inside the box comes back as
    // itself.
    return center + axes * glm::clamp((point - center) * axes, -halfSize, halfSize);
}

bool Shape::Overlaps(const Shape& other) const {
    if (!SpheresMeet(other)) return false;
    if (isBox && other.isBox) return BoxesOverlap(*this, other);
    if (isBox) return Squared(ClosestPoint(other.center) - other.center) <= other.radius * other.radius;
    // For two spheres SpheresMeet was already the exact test. A sphere against a box swaps sides,
    // so that the box case above handles it.
    return !other.isBox || other.Overlaps(*this);
}

std::optional<float> Shape::Entry(const Ray& ray) const {
    return isBox ? BoxEntry(*this, ray) : SphereEntry(*this, ray);
}

}  // namespace engine
