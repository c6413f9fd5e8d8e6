// Sends "OnTouchBegin", "OnTouch" and "OnTouchEnd" to the object under the player's finger, usually a tile.
#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "foundation/Common.h"

namespace engine {
class Camera;
}

class Zarn_ScreenRaycaster : public Component {
public:
    Ref<Camera> cam;
    // Tiles and pits, except during the one cast of a tile choice, when a pit must not stand between the finger and
    // the tiles behind it.
    LayerMask interactableLayer;
    Ray ray;
    std::optional<RayHit> curHit;

    void MouseInputRaycaster();

private:
    void OnStart() override;
    void OnUpdate() override;
};
