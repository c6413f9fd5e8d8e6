// A view of the world along its object's forward axis. Screen positions are window pixels from the bottom left.
//
// Views are designed for 16:9. A wider window shows more at the sides; a narrower one keeps the designed width and
// shows more above and below, so nothing that was meant to be seen is ever cut off.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Roster.h"

namespace engine {

// What lies behind the camera's objects: a gradient, one colour, or whatever was drawn at a lower depth.
enum class Clear { Sky, Color, Nothing };

class Camera : public Component, public Roster<Camera> {
public:
    static void Describe(Description<Camera>& type);

    // The running camera tagged "MainCamera" with the greatest depth; failing that, any running one; else empty.
    static Ref<Camera> Main();

    bool orthographic = false;
    // Vertical, in degrees.
    float fieldOfView = 60;
    // Half the view's height, in world units.
    float orthographicSize = 5;
    // Switch this off where code fits the view to the window itself.
    bool keepWidth = true;
    float nearPlane = 0.3F;
    float farPlane = 1000;

    // On the scale of Overlay.h.
    int depth = -1;
    LayerMask layers;
    // Left, bottom, width and height as fractions of the window.
    Vector4 viewport{0, 0, 1, 1};
    Clear clear = Clear::Sky;
    Color background{0.055F, 0.082F, 0.149F};
    bool postProcessing = true;

    // From the near plane outward, with a direction of length 1.
    Ray ScreenToRay(Vector2 screenPoint) const;
    // z is the distance in front of the camera, negative behind it.
    Vector3 WorldToScreen(const Vector3& worldPoint) const;

    // The viewport in pixels.
    Vector4 PixelRect() const;
    Matrix4 View() const;
    Matrix4 Projection() const;
};

}  // namespace engine
