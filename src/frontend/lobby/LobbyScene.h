// The scene between matches. It builds its screens behind the loading screen, owns the two cameras that film the robot,
// and starts the online services once the tutorial is over.
#pragma once

#include "foundation/managers/BaseScene.h"

namespace engine {
class Camera;
}
class CustomRoomManagement;
class Exit_Popup;

class LobbyScene : public BaseScene {
public:
    // The pieces that have reported themselves.
    struct Loads {
        enum : int {
            None = 0,
            LobbyScene_UI = 1 << 0,
            AchScene_UI = 1 << 1,
            HangarScene_UI = 1 << 2,
            ModuleScene_UI = 1 << 3,
            RobotViewSection = 1 << 4,
            LobbyScene_AssetUI = 1 << 5,
            EmoticonScene_UI = 1 << 6,
            All = (1 << 7) - 1,
        };
    };

    static void Describe(Description<LobbyScene>& type);
    // Empty in every other scene.
    static Ref<LobbyScene> Current();

    Ref<SceneObject> robotInLobbyCamera, robotInHangarCamera;
    Ref<Exit_Popup> exitPopup;
    // Empty until the lobby is shown and the tutorial is over.
    Ref<CustomRoomManagement> customRoomManagement;
    int loads = Loads::None;

    void Init() override;
    void Clear() override;
    float Progress() const override { return ShareOf(loads, Loads::All); }
    bool IsDone() const override { return loads == Loads::All; }

    // Each of these four also hides its screen until it is opened.
    void OnLoadedAchSceneUI();
    void OnLoadedModuleSceneUI();
    void OnLoadedHangarSceneUI();
    void OnLoadedEmoticonSceneUI();
    void OnLoadedLobbySceneUI();
    void OnLoadedAssetUI();

    // From whichever screen is shown; also closes every popup.
    void ReturnToMainScreen() const;
    void ChangeToLobbyCamera() const { UseCamera(robotInLobbyCamera); }
    void ChangeToHangarCamera() const { UseCamera(robotInHangarCamera); }
    void SetOffAllRobotCameras() const { UseCamera(nullptr); }

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine Open();
    Routine BuildBehindLoadingScreen();
    static Routine FinishTutorial();
    void GoOnline();
    void FitCameras() const;
    void UseCamera(Ref<SceneObject> camera) const;
    void OnLoaded(int piece, const char* what);
};

// Lets a control anywhere in the scene start a match.
class LobbySceneUIManager : public Component {
public:
    static void Describe(Description<LobbySceneUIManager>& type);

    void OnClickedLobbySceneStartBtn() const;
};
