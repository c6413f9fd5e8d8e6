// One explanation of the tutorial: its text, its window, and what its arrow points at.
#pragma once

#include <optional>
#include <string>

#include "engine/content/Asset.h"
#include "engine/ui/Rect.h"
#include "foundation/Common.h"
#include "wire/GameTypes.h"

class TutorialExplainPopupSetupData : public DataAsset {
public:
    static void Describe(Description<TutorialExplainPopupSetupData>& type);

    std::string keyForLocalize;
    // Beside the text: the coach, or a thing that is hard to make out on the board.
    std::string picture = "ZarnPic";
    int width = 1040;
    int height = 264;
    // From the centre, in shares of the design size. By default below the rows of the board where the story plays.
    Vector2 windowAnchor{-0.02F, -0.365F};
    int fontSize = 34;
    // A tap closes it. Otherwise it stays up, and lets touches through once its text is typed.
    bool isButton = true;
    // In the lobby: a button in the window that shows the next robot, so that the player can try the choice that it
    // explains. It leaves the window up.
    bool hasNextModelButton = false;

    bool isNeedArrow = false;
    // Where the arrow points, like windowAnchor, unless one of the following says what it points at.
    Vector2 arrowAnchor{};
    // A widget's path: on the screen, or with arrowPlayer in the panel over that player's robot.
    std::string arrowWidget;
    std::optional<int> arrowPlayer;
    // A board index.
    std::optional<int> arrowTile;
    // The button of the slot that holds the card.
    std::optional<Card> arrowCard;

    // What the arrow points at, in window pixels. Nothing when that is not there, as after the player has strayed from
    // the script.
    std::optional<Rect> ArrowTarget() const;
};
