// Where the tutorial's arrow stands so that it points at its target and hides nothing that the player must read.
#pragma once

#include <vector>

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

// What the arrow had better leave in view, from what matters most.
struct ArrowCovers {
    std::vector<Rect> texts;
    std::vector<Rect> buttons;
    std::vector<Rect> pictures;
    // On the board.
    std::vector<Rect> robots;
};

// `target` and every rectangle are in one space with +y up; `reach` is how far the arrow bobs away from its tip. The
// arrow points down from above where it can, else up from below, else in from a side; along each edge it slides from
// the middle towards the ends. It covers no text and no robot where it can help it, no other button where it has the
// room, and no picture where it has more. With no such place it covers as little text as it can and still no robot,
// and with none of those either it points down from above when that fits in the view, and up from below when not.
ArrowPlacement PlaceArrow(const Rect& target, Vector2 arrowSize, float reach, const Rect& view,
                          const ArrowCovers& covers);
