// Where the tutorial's arrow stands so that it points at its target and hides nothing that the player must read.
#pragma once

#include <span>

#include "engine/ui/Rect.h"
#include "foundation/Common.h"

struct ArrowPlacement {
    // The tip, on the target's edge.
    Vector2 tip;
    // From the tip along the arrow, which bobs that way.
    Vector2 away{0, 1};
    // About the tip, from an arrow that points down.
    float degrees = 0;
    // Clear of every text and inside the view.
    bool clear = false;
};

// `target` and every rectangle are in one space with +y up; `reach` is how far the arrow bobs away from its tip. The
// arrow points down from above where it can, else up from below, else in from a side; along each edge it slides from
// the middle towards the ends. With no clear place it keeps to the old rule: above when it fits in the view, below when
// not.
ArrowPlacement PlaceArrow(const Rect& target, Vector2 arrowSize, float reach, const Rect& view,
                          std::span<const Rect> texts);
