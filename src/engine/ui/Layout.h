// Works out where the objects of the interface lie. It keeps nothing between calls, so it is never out of date and
// costs nothing in a frame in which nothing is drawn or touched.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Affine.h"
#include "engine/ui/Control.h"

namespace engine {

class ScrollView;
class Widget;

struct Placement {
    // From the object's own interface units to window pixels.
    Affine toScreen;
    // The object's widget, in its own units.
    Rect rect;
    // What its controls cover and its children anchor to: the same, or the area from above when it has no widget.
    Rect area;
    // In window pixels.
    Rect clip;
    // From all panels down to here and from the widgets above.
    float alpha = 1;
    // From a control above, in place of a label's own.
    std::optional<Color> textColor;
    int depth = 0;
    int sortingOrder = 0;
    // From the camera, for panels in the world.
    float distance = 0;
};

// An object with something to draw or to touch.
struct Shown {
    Placement placement;
    std::vector<Widget*> widgets;
    Control* touchable = nullptr;
    Look look;
};

namespace Layout {

constexpr float kInvisibleAlpha = 0.002F;

// Also for an inactive object, and for one that is below no panel.
Placement PlacementOf(Ref<SceneObject> object);
// The same as PlacementOf(object), from what PlacementOf gave for the object's parent: for several children of one
// object, without going up to the top for each.
Placement PlacementBelow(const Placement& parentPlacement, Ref<SceneObject> object);
// The object and each object at or below it that GetAllInChildren looks at, depth first and in that order, with the
// placement that PlacementOf gives it: one walk in place of a call for each.
void ForEachPlacement(Ref<SceneObject> object, const std::function<void(SceneObject&, const Placement&)>& visit);
// Whether a panel is on the object or above it, as GetInParents<Panel> tells, but quicker.
bool IsBelowPanel(const SceneObject& object);

// In drawing order. The pointers are good until the frame ends.
std::vector<Shown> AllShown();
// The same, with every control's current look applied.
std::vector<Shown> AllShownStyled(Ref<Control> hovered);

// Around the widgets and grid cells of the view's content when it is not scrolled, in the view's units.
std::optional<Rect> ContentBounds(const ScrollView& view);

}  // namespace Layout

}  // namespace engine
