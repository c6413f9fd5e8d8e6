/*
 * Sets up small popups, chiefly by binding their widgets. Exit_Popup is the one with logic: its
 * message and its yes button depend on whether a Zarn_GMUI exists.
 */
#include "frontend/popups/ShellPopups.h"

#include "engine/content/Description.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/MatchMode.h"
#include "presentation/hud/Zarn_GMUI.h"

REGISTER_TYPE(Exit_Popup, UI_Popup);

void Exit_Popup::Init() {
    enum class Buttons { Yes_Btn, No_Btn };
    enum class Labels { Msg_Label, Yes_Label, No_Label };
    enum class Sprites { Background, Block };
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    Bind<Sprite, Sprites>();
    // An unfinished tutorial gets the message about leaving the game, even with a Zarn_GMUI
    // present.
    const bool leavesMatch = Zarn_GMUI::S && MatchMode::IsTutorialDone();
    GetLabel(Labels::Msg_Label)->SetText(Localized(leavesMatch ? "Exit_Popup_Match" : "Exit_Popup_Game"));
    GetButton(Buttons::Yes_Btn)->onClick.Add(this, [this] { OnClickYes(); });
    GetButton(Buttons::No_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
}

void Exit_Popup::OnClickYes() {
    // S is looked up again at the tap. The tutorial plays no part here, so during one the tap
    // still goes to Zarn_GMUI.
    if (Zarn_GMUI::S) {
        Zarn_GMUI::S->OnClickPlayerExitBtn();
    } else {
        Application::Quit();
    }
    ClosePopupUI();
}

REGISTER_TYPE(ReconnectWaitBlock_Popup, UI_Popup);

// Does not call UI_Popup::Init, unlike Exit_Popup and NetworkError_Popup; the header notes that
// this popup keeps its template's depth.
void ReconnectWaitBlock_Popup::Init() {
    enum class Labels { Msg_Label, NoticeLabel };
    enum class Sprites { AlarmBG, AlarmLabelBG, NetworkSprite, Block };
    Bind<Label, Labels>();
    Bind<Sprite, Sprites>();
}

REGISTER_TYPE(NetworkError_Popup, UI_Popup);

void NetworkError_Popup::Init() {
    enum class Labels { Error_Label, ErrorMsg_Label };
    enum class Sprites { Background, Title_Sprite, WarningIcon_Sprite, Block };
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Sprite, Sprites>();
}

REGISTER_TYPE(SessionOver_Popup, UI_Popup);

void SessionOver_Popup::Init() {
    enum class Buttons { OK_Btn };
    enum class Labels { Msg_Label, Ok_Label };
    enum class Sprites { BG, Block };
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    Bind<Sprite, Sprites>();
}

// Adds nothing to Component, so the registration is all there is to it.
REGISTER_TYPE(YesOrNo_Popup, Component);
