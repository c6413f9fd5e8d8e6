/*
 * Describes one explanation's data and works out where its arrow should point. ArrowTarget looks
 * at the scene afresh on each call and returns window pixels, whether the target is a tile, a
 * card's button, a widget or a bare anchor.
 */
#include "frontend/tutorial/TutorialExplainPopupSetupData.h"

#include "arena/Zarn_ArenaSetter.h"
#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"

namespace {

constexpr float kTileTop = 2.2F;
// Over a robot or a floating kit.
constexpr float kTileContentTop = 4.5F;

// A rectangle without size, for targets that are a point and not a widget.
Rect Around(Vector2 point) {
    return {point, point};
}

// Gives the first slot that holds the card, or null when none does; slots without a card are
// passed over.
Ref<SceneObject> ButtonOf(Card card) {
    for (const Ref<Zarn_ModuleBtn>& slot : Zarn_PlayerUI::S->moduleBtns) {
        if (slot->curModuleCard && slot->curModuleCard->card == card) return slot->sceneObject;
    }
    return nullptr;
}

// The player must exist, but the robot or its panel may be missing, which gives null.
Ref<SceneObject> WidgetOverRobot(int playerNumber, std::string_view path) {
    const Ref<Zarn_Robot> robot = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber)->GetRobot();
    return robot && robot->panel ? FindNear(robot->panel->sceneObject, path) : nullptr;
}

}  // namespace

REGISTER_TYPE(TutorialExplainPopupSetupData, DataAsset);

void TutorialExplainPopupSetupData::Describe(Description<TutorialExplainPopupSetupData>& type) {
    using Data = TutorialExplainPopupSetupData;
    type.Field("keyForLocalize", &Data::keyForLocalize)
        .Field("picture", &Data::picture)
        .Field("width", &Data::width)
        .Field("height", &Data::height)
        .Field("windowAnchor", &Data::windowAnchor)
        .Field("fontSize", &Data::fontSize)
        .Field("isButton", &Data::isButton)
        .Field("hasNextModelButton", &Data::hasNextModelButton)
        .Field("isNeedArrow", &Data::isNeedArrow)
        .Field("arrowAnchor", &Data::arrowAnchor)
        .Field("arrowWidget", &Data::arrowWidget)
        .Field("arrowPlayer", &Data::arrowPlayer)
        .Field("arrowTile", &Data::arrowTile)
        .Field("arrowCard", &Data::arrowCard);
}

// A tile wins over a card, a card over a widget path, and the anchor serves when none of them is
// set. arrowPlayer alone changes nothing: it matters only together with arrowWidget.
std::optional<Rect> TutorialExplainPopupSetupData::ArrowTarget() const {
    if (!isNeedArrow) return std::nullopt;
    if (arrowTile) {
        const Ref<Zarn_Tile> tile = Zarn_ArenaSetter::S->GetTileByIdx(*arrowTile);
        // Looked up on every call, so the point rises from 2.2 to 4.5 above the tile as soon as a
        // robot or a kit is on it.
        const float height = tile->GetRobotInTile() || tile->isHaveRepairKit ? kTileContentTop : kTileTop;
        return Around(Camera::Main()->WorldToScreen(tile->Position() + kUp * height));
    }
    if (!arrowCard && arrowWidget.empty()) return Around(Ui::ToPixels(arrowAnchor * Ui::kDesignSize));

    const Ref<SceneObject> widget = arrowCard     ? ButtonOf(*arrowCard)
                                    : arrowPlayer ? WidgetOverRobot(*arrowPlayer, arrowWidget)
                                                  : Scenes::Find(arrowWidget);
    // A widget that cannot be found gives no target, and the popup then hides its arrow.
    return widget ? std::optional(Ui::ScreenRect(widget)) : std::nullopt;
}
