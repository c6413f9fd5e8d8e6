// The base of what a player can touch. It covers the widget of its object, or else the nearest above.
//
// A touch goes to the topmost control under it. Once it has moved some way, the nearest control from there upward that
// takes drags gets it instead, so a list scrolls from the buttons in its cells. A disabled control does nothing, but
// still keeps touches from what lies behind it.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// A touch as a control sees it: in its object's own interface units.
struct Pointer {
    Vector2 position;
    Vector2 delta;
    // What the control covers.
    Rect rect;
};

// How a control has its object drawn at this moment.
struct Look {
    // For the object's own widget. An empty name leaves the sprite as it is.
    std::string sprite;
    Color tint;
    // For what is below the object.
    float contentAlpha = 1;
    std::optional<Color> textColor;
    // For both.
    float scale = 1;
};

class Control : public Component {
public:
    virtual bool TakesTouches() const { return true; }
    virtual bool TakesDrags() const { return false; }

    virtual void OnPress(const Pointer& /*pointer*/) {}
    // Every frame while the touch lasts.
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    // Also when the touch is taken away.
    virtual void OnRelease() {}
    // After OnRelease, when the touch lifted over the control.
    virtual void OnClick() {}
    // False passes the turn on to the controls above.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // Called only when the interface is drawn.
    virtual Look CurrentLook(bool /*hovered*/) { return {}; }
};

// Keeps touches from whatever lies behind its widget, the game's world included.
class Blocker : public Control {};

}  // namespace engine
