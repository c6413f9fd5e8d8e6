/*
 * Does the arithmetic of upright boxes as plain values, and turns an alignment into a point of a
 * box through ShareOf and Rect::At.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

// An upright rectangle, with +y up.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5F; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vector2 At(Vector2 share) const { return min + Size() * share; }
    // Also true when Within found no overlap, since min then meets or passes max.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 point) const {
        // Half-open, so neighbours that share an edge do not both contain a point on it.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// For Rect::At.
inline Vector2 ShareOf(Align align) {
    // Relies on the order of Align, three to a row from the top: BottomRight is 8, so column 2,
    // row 2 and share (1, 0).
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vector2(column, 2 - row) * 0.5F;
}

}  // namespace engine
