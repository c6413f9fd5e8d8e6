// The HUD of a match, and the one object through which match logic reaches what it shows.
#pragma once

#include "foundation/ui/UIBase.h"
#include "presentation/hud/MessageTypes.h"
#include "presentation/hud/Zarn_GMUIGuidePanel.h"

namespace engine {
class Template;
}
class Cheat_Popup;
class Zarn_2dUIMsgHandler;
class Zarn_ModuleTooltip;
class Zarn_PlayerInfo;
class Zarn_PlayerPanel;

class Zarn_GMUI : public UIBase {
public:
    static void Describe(Description<Zarn_GMUI>& type);

    static inline Ref<Zarn_GMUI> S;

    Ref<SceneObject> SessionOverPanel;
    Ref<SceneObject> cheatBtn;
    Ref<SceneObject> noticeLabel;
    Ref<SceneObject> timer;
    Ref<SceneObject> optionPanel;
    Ref<SceneObject> roundNumberGo;
    // The first is the local player's.
    std::vector<Ref<Zarn_PlayerPanel>> playerPanels;
    Ref<Zarn_2dUIMsgHandler> msg2dHandler;
    Ref<SceneObject> msg2dPanel;
    Ref<Zarn_GMUIGuidePanel> guidePanel;
    Ref<Template> toolTipPrefab;
    // Empty unless the cheat popup is open.
    Ref<Cheat_Popup> cheater;
    Ref<Label> newModuleNoticeLabel;
    bool isGetNewModule = false;
    Ref<Zarn_ModuleTooltip> currnetShowtoolTip;

    // Whether taps reach the board.
    bool _3dObjectInteractable = true;
    bool isExitPanelOn = false;
    bool isOptionPanelOn = false;
    bool isCheatPanelOn = false;
    bool isCheatModeOn = false;
    bool isTickOn = true;
    // False once the player has left the match.
    bool isHaveControl = true;
    int tickTimer = 0;

    void Init() override;

    bool IsExitPaenlOn() const { return isExitPanelOn; }
    // The timer stands still while the cheat popup is open.
    void SetIsCheatPanelOn(bool on);
    void SetIsCheatModeOn(bool on);
    void SetIsTickOn(bool on);
    // The timer has no clock of its own: it counts the server's ticks.
    void SetTickTimer(int ticks);
    void ReceiveTick();
    int RoundNumber() const;
    void SetRoundNumber(int round);
    void Synchronization(int round) { SetRoundNumber(round); }

    void Create2DMsg(MSG2DEventType msgType, int playerNumber);
    void Create3DMsg(MSG3DEventType msgType, Ref<Zarn_PlayerInfo> player, int optionValue = 0);
    void NoticeNewModule();

    // Closes the topmost of the HUD's own windows. False when there is none, and the key is the scene's to handle.
    bool HandleBackKey();
    // Leaves the match, with no further question.
    void OnClickPlayerExitBtn();
    // Asks first.
    void OnClickLeaveBtn();

    void ShowModuleToolTip(Ref<SceneObject> parent);
    void OnToggleCheatMode() { SetIsCheatModeOn(!isCheatModeOn); }
    void OnClickCheatPanelBtn();
    void OnClickOptionBtn() { isOptionPanelOn = !isOptionPanelOn; }
    void OnPressdownSessionOverPanel();
    void OnPressPopupAppearWindowOnBtn(Ref<SceneObject> window);
    void OnPressPopupDisappearButton(Ref<SceneObject> window);
    void OnPressPopupWindowBtn(Ref<SceneObject> window);
    void OnPressCloseWindowBtn(Ref<SceneObject> window);

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    Routine FadeTimerToWhite();
    Routine BlinkNewModuleNotice();
};
