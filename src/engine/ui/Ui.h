// The interface as a whole: what the renderer draws, and what the game needs to know about touches.
//
// Touches reach the controls at the start of a frame, before any component updates. Points and rectangles here are in
// window pixels from the bottom left, like those of Input. Nothing here needs a window.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Overlay.h"
#include "engine/ui/Rect.h"

namespace engine {

class Control;
class SceneObject;
class Widget;

namespace Ui {

// In interface units. This much is always in view; a window of another shape shows more along one axis.
inline const Vector2 kDesignSize{1920, 1080};

float PixelsPerUnit();
// The whole window in interface units.
Vector2 ViewSize();
// Between window pixels and interface units from the centre.
Vector2 ToUnits(Vector2 pixels);
Vector2 ToPixels(Vector2 units);

// Replaces what the overlay held.
void BuildOverlay(Overlay& overlay);

// The topmost control that a touch here would reach, enabled or not.
Ref<Control> ControlAt(Vector2 point);
inline bool IsOverInterface(Vector2 point) {
    return static_cast<bool>(ControlAt(point));
}
// Whether this finger came down on a control. Holds up to and including the frame in which it lifts.
bool TookTouch(int finger);
bool TookAnyTouch();

// Around the object's widget, or just its position if it has none.
Rect ScreenRect(Ref<SceneObject> object);
// Active, below a panel and not fully transparent. It may still be covered, or scrolled out of view.
bool IsShown(Ref<SceneObject> object);
// Around what is shown (as IsShown says) of the widgets at and below the object; empty if none is.
Rect ShownArea(Ref<SceneObject> object);
// In drawing order.
std::vector<Ref<Widget>> ShownWidgets();
// Label::Flaws of every label at or below the object, inactive ones too, each with its path.
std::vector<std::string> TextFlaws(Ref<SceneObject> root);

// Of the object's panel if it has one, or else of its widget.
float Alpha(Ref<SceneObject> object);
void SetAlpha(Ref<SceneObject> object, float alpha);

// For the click sounds of all buttons.
void SetClickVolume(float volume);
float ClickVolume();

namespace detail {
// After Input's frame has begun.
void DeliverInput();
void Reset();
}  // namespace detail

}  // namespace Ui

}  // namespace engine
