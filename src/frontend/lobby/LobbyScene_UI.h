// The lobby's main screen: the player, the chosen robot, and the ways to a match and to every other screen.
#pragma once

#include <string>

#include "foundation/ui/UIBase.h"
#include "wire/GameTypes.h"

class LobbyScene;
class Zarn_LobbyRobotViewSection;

class LobbyScene_UI : public UI_Scene {
public:
    static void Describe(Description<LobbyScene_UI>& type);

    Ref<LobbyScene> lobbyScene;
    Ref<SceneObject> startGameBtnOutlieEffect;
    Ref<Zarn_LobbyRobotViewSection> robotViewSection;

    void Init() override;
    void OnActive() override;

    // Starts the kind of match that the settings select. Does nothing without a battery.
    void OnClickStartGame();
    // The start button works only while its outline is shown.
    void ShowStartGameBtnOutline() const { SetStartable(true); }
    void HideStartGameBtnOutline() const { SetStartable(false); }
    void ShowACHExclamationMark() const { SetExclamationMark(true); }
    void HideACHExclamationMark() const { SetExclamationMark(false); }
    void RenewACHExclamationMark() const { SetExclamationMark(IsAnyAchHasntBeenRewardedYet()); }

    void ChangeRobotNameLabelToSelectedRobot() const;
    void RenewExpValue() const;
    void RenewLevel() const;
    // Takes the sprite's name, and stores it for the next run.
    void ChangeProfilePicture(const std::string& PAID) const;
    // Opens the window only; the server makes no room for it.
    void CreateCustomRoomUI() const;

    // An unclaimed achievement stands exactly at its goal.
    static bool IsHaveAccomplishedACH();
    // An unclaimed achievement stands at its goal or beyond.
    static bool IsAnyAchHasntBeenRewardedYet();

private:
    void OnEnable() override;

    void WireButtons();
    template <class Screen>
    void ShowScreenWithoutRobot() const;
    void SetStartable(bool startable) const;
    void SetExclamationMark(bool shown) const;
    // Looked up again if it has gone.
    Ref<Zarn_LobbyRobotViewSection> RobotView();
    Routine ReportLoaded();
    static Routine LeaveForMatch();

    RoutineHandle leaving_;
};

// The sprite that spells the robot's name; empty for a value that is no robot.
std::string RobotNamePlate(RobotType type);
