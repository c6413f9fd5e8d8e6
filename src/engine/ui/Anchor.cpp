/*
 * Works out the rectangle that an anchored widget takes in its area, with y pointing up.
 */
#include "engine/ui/Anchor.h"

#include <algorithm>

#include "engine/content/Description.h"

namespace engine {

REGISTER_TYPE(Anchor, Component);

void Anchor::Describe(Description<Anchor>& type) {
    type.Field("left", &Anchor::left)
        .Field("right", &Anchor::right)
        .Field("top", &Anchor::top)
        .Field("bottom", &Anchor::bottom)
        .Field("fill", &Anchor::SetFill)
        .Field("at", &Anchor::at)
        .Field("cover", &Anchor::cover)
        .Field("screen", &Anchor::screen);
}

Rect Anchor::Place(const Rect& area, Vector2 size, Vector2 pivotShare) const {
    // The largest ratio wins, and the 1 prevents shrinking: 1920 x 1080 in 2400 x 1080 grows by
    // 1.25 to 2400 x 1350. The checks keep zero out of the divisions.
    if (cover && size.x > 0 && size.y > 0) size *= std::max({1.0F, area.Size().x / size.x, area.Size().y / size.y});

    Vector2 corner = area.At(at) - size * pivotShare;
    // Left and top are applied last, so they win over right and bottom when both are set.
    if (right) corner.x = area.max.x - *right - size.x;
    if (left) corner.x = area.min.x + *left;
    if (bottom) corner.y = area.min.y + *bottom;
    if (top) corner.y = area.max.y - *top - size.y;
    return {corner, corner + size};
}

}  // namespace engine
