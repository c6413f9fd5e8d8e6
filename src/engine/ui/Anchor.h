// Ties an object to its area: the nearest widget above it, or the screen when there is none.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The object's local position is added to the anchored place, so code can still slide it about.
class Anchor : public Component {
public:
    static void Describe(Description<Anchor>& type);

    // From that edge of the area inward to the same edge of the widget. Two opposite edges stretch it.
    std::optional<float> left, right, top, bottom;
    // Where in the area the pivot lies along an axis that has neither edge; see Rect::At.
    Vector2 at{0.5F};
    // Scales the widget up, in proportion, until it covers the whole area. One that is larger keeps its size, so a
    // picture with a margin round its middle 1920 x 1080 shows more of it on a screen that is wider or taller than
    // that.
    bool cover = false;
    // The area is the screen, whatever is above.
    bool screen = false;

    // Sets all four edges.
    void SetFill(float margin) { left = right = top = bottom = margin; }

    // Where a widget of this size lies in the area.
    Rect Place(const Rect& area, Vector2 size, Vector2 pivotShare) const;
};

}  // namespace engine
