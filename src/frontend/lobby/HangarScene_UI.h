// The hangar, where the player looks through each robot's skins and equips one. The server hears nothing of it.
#pragma once

#include <vector>

#include "foundation/ui/UIBase.h"
#include "robots/RobotSkin.h"

class LobbyScene;
class Zarn_LobbyRobotViewSection;

class HangarScene_UI : public UI_Scene {
public:
    static void Describe(Description<HangarScene_UI>& type);

    Color activeEquipButtonColor{1, 1, 1};
    Color inActiveEquipButtonColor{0.5F, 0.5F, 0.5F};
    Ref<LobbyScene> lobbyScene;
    Ref<Zarn_LobbyRobotViewSection> robotViewSection;
    // Those of the robot that is shown.
    std::vector<RobotSkin> currentSkins;
    int currentSelectedRobotSkinIndex = 0;
    // The one at that index.
    RobotSkin currentSkin;

    void Init() override;
    void OnActive() override;
    void OnClose() override;

    void OnClickNextRobot();
    void OnClickPrevRobot();
    void OnClickNextSkin() { Browse(currentSelectedRobotSkinIndex + 1); }
    void OnClickPrevSkin() { Browse(currentSelectedRobotSkinIndex - 1); }
    // Equips the skin that is being looked at, if the player owns it.
    void ConfirmChangeRobotSkin();

private:
    void OnChangeRobot();
    void Browse(int index);
    void OnChangeSkinType() const;
};

// Asks before a skin is equipped.
class Equip_Popup : public UI_Popup {
public:
    void Init() override;
};

class HangarUI_Popup : public UI_Popup {};
