/*
 * Turns the first touch of each frame into a ray through the camera and sends the object it hits a
 * message named after the touch's phase. The frame update decides whether the match and the HUD
 * accept touches at all, and the cast then uses the layer mask that suits the match phase. That
 * mask is a field, set for one cast and put back before the message goes out.
 */
#include "arena/camera/Zarn_ScreenRaycaster.h"

#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "match/GameController.h"
#include "presentation/hud/Zarn_GMUI.h"

namespace {

// A finger that is neither landing nor lifting gives "OnTouch", so a held finger repeats it every
// frame.
const char* MessageFor(TouchPhase phase) {
    if (phase == TouchPhase::Began) return "OnTouchBegin";
    return phase == TouchPhase::Ended ? "OnTouchEnd" : "OnTouch";
}

// The layers' numbers are known once the content is.
LayerMask UsualLayers() {
    return LayerMask::Of({"Tile", "Pit"});
}

LayerMask TileChoiceLayers() {
    return LayerMask::Of({"UI", "Tile"});
}

bool IsChoosingTile() {
    const Define::Phase phase = GameController::PhaseType();
    return phase == Define::Phase::PlaceRobot || phase == Define::Phase::SelectRange;
}

}  // namespace

REGISTER_TYPE(Zarn_ScreenRaycaster, Component);

void Zarn_ScreenRaycaster::OnStart() {
    interactableLayer = UsualLayers();
}

void Zarn_ScreenRaycaster::OnUpdate() {
    if (!GameController::instance || GameController::PhaseType() == Define::Phase::WaitSync) return;
    if (Zarn_GMUI::S && Zarn_GMUI::S->_3dObjectInteractable) MouseInputRaycaster();
}

void Zarn_ScreenRaycaster::MouseInputRaycaster() {
    if (!cam || Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    // A touch that the UI has taken must not also reach the tiles behind the button.
    if (Ui::TookTouch(touch.finger)) return;

    ray = cam->ScreenToRay(touch.position);
    if (IsChoosingTile()) interactableLayer = TileChoiceLayers();
    curHit = Physics::Raycast(ray, Physics::kEndless, interactableLayer);
    interactableLayer = UsualLayers();
    if (curHit) curHit->object->Send(MessageFor(touch.phase));
}
