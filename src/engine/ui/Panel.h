// A layer of the interface: it has the widgets at and below its object drawn.
//
// The outermost panel is laid out on the screen from its own local position, whatever it hangs under.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

enum class PanelSpace {
    Screen,
    // Faces the main camera at its object's place in the world; one interface unit is the object's world scale long.
    World,
    // Follows its object's place in the world like World, but keeps its size on the screen.
    Pinned,
};

class Panel : public Component, public Roster<Panel> {
public:
    static void Describe(Description<Panel>& type);

    // Greater is drawn later, on the scale that cameras use too. A panel inside another counts from that one's depth:
    // at 0 it is drawn in its place in the hierarchy and follows its popup without being told.
    int depth = 0;
    // Settles equal depths.
    int sortingOrder = 0;
    // Cuts what is below to the widget of this object.
    bool clip = false;
    PanelSpace space = PanelSpace::Screen;

    // Everything below inherits it, and what is fully transparent takes no touches.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

private:
    float alpha_ = 1;
};

}  // namespace engine
