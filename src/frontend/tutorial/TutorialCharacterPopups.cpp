/*
 * Lets the player pick a robot and then confirm it. The first popup stores the choice in the
 * running TutorialMatchSetup and opens the second, which reads it back from there, so the match
 * must be in that phase while either is in use.
 */
#include "frontend/tutorial/TutorialCharacterPopups.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"
#include "match/GameController.h"
#include "match/tutorial/TutorialMatchSetup.h"

namespace {

Ref<TutorialMatchSetup> Setup() {
    return GameController::instance->CurrentPhase().As<TutorialMatchSetup>();
}

}  // namespace

REGISTER_TYPE(TutorialCharacterSelect_Popup, UI_Popup);

void TutorialCharacterSelect_Popup::Init() {
    enum class Labels { ZarnLabel, RirorarLabel, RorevLabel, DivezoLabel };
    // Numbered like RobotType.
    enum class Buttons { Zarn, Rirorar, Rorev, Divezo };
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Button, Buttons>();

    for (const EnumMember& robot : EnumMembers<Buttons>()) {
        // Each handler captures its own robot by value, and the choice is stored before the
        // confirmation opens, because that popup's Init reads it.
        GetButton(static_cast<Buttons>(robot.value))->onClick.Add(this, [type = static_cast<RobotType>(robot.value)] {
            Setup()->SelectedRobot = type;
            Managers::UI().ShowPopupUIAsync<TutorialCharacterSelectConfirm_Popup>();
        });
    }
}

REGISTER_TYPE(TutorialCharacterSelectConfirm_Popup, UI_Popup);

void TutorialCharacterSelectConfirm_Popup::Init() {
    enum class Labels { CharacterLabel };
    enum class Buttons { ConfirmBtn, CancelBtn };
    enum class Sprites { CharacterImage };
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Button, Buttons>();
    Bind<Sprite, Sprites>();

    // The enum name builds both keys: Zarn gives the sprite "Zarn_Select" and the text
    // "TutorialCharacterSelect_Popup_Zarn".
    const std::string robot = EnumName(Setup()->SelectedRobot);
    GetSprite(Sprites::CharacterImage)->SetName(robot + "_Select");
    GetLabel(Labels::CharacterLabel)->SetText(Localized("TutorialCharacterSelect_Popup_" + robot));
    GetButton(Buttons::CancelBtn)->onClick.Add(this, [this] { ClosePopupUI(); });
    // Captures nothing, so it does not depend on this popup after closing it.
    GetButton(Buttons::ConfirmBtn)->onClick.Add(this, [] {
        Managers::UI().CloseAllPopupUI();
        Setup()->RobotSelectDone();
    });
}
