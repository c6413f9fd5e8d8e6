#include "arena/camera/Zarn_ScreenRaycaster.h"

#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "match/GameController.h"
#include "presentation/hud/Zarn_GMUI.h"

namespace {

const char* MessageFor(TouchPhase phase) {
    if (phase == TouchPhase::Began) return "OnTouchBegin";
    return phase == TouchPhase::Ended ? "OnTouchEnd" : "OnTouch";
}

// While a tile is being chosen, a pit must not stand between the finger and the tiles behind it.
LayerMask InteractableLayers() {
    const Define::Phase phase = GameController::PhaseType();
    const bool isChoosingTile = phase == Define::Phase::PlaceRobot || phase == Define::Phase::SelectRange;
    return LayerMask::Of({"Tile", isChoosingTile ? "UI" : "Pit"});
}

}  // namespace

REGISTER_TYPE(Zarn_ScreenRaycaster, Component);

void Zarn_ScreenRaycaster::OnUpdate() {
    if (!GameController::instance || GameController::PhaseType() == Define::Phase::WaitSync) return;
    if (Zarn_GMUI::S && Zarn_GMUI::S->_3dObjectInteractable) MouseInputRaycaster();
}

void Zarn_ScreenRaycaster::MouseInputRaycaster() {
    if (!cam || Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (Ui::TookTouch(touch.finger)) return;

    ray = cam->ScreenToRay(touch.position);
    curHit = Physics::Raycast(ray, Physics::kEndless, InteractableLayers());
    if (curHit) curHit->object->Send(MessageFor(touch.phase));
}
