// Exact tests between spheres, oriented boxes and rays. Shapes that only touch count as overlapping.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Shape {
    static Shape Sphere(const Vector3& center, float radius);
    static Shape Box(const Vector3& center, const Vector3& halfSize, const Quaternion& rotation);

    bool isBox = false;
    Vector3 center;
    // For a box, of the sphere around it.
    float radius = 0;
    Vector3 halfSize;
    glm::mat3 axes{1};

    Vector3 ClosestPoint(const Vector3& point) const;
    // Whether the spheres around the two meet, as Overlaps first asks: false for most pairs, and cheap.
    bool SpheresMeet(const Shape& other) const {
        const float reach = radius + other.radius;
        const Vector3 between = other.center - center;
        // Written so that a shape at an invalid position meets nothing.
        return glm::dot(between, between) <= reach * reach;
    }
    bool Overlaps(const Shape& other) const;
    // How far along the ray (of unit direction) it enters; nothing for a ray that misses or starts inside.
    std::optional<float> Entry(const Ray& ray) const;
};

}  // namespace engine
