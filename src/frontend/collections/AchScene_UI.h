// STUB (as is content/templates/UI/Scene/AchScene_UI.json)
#pragma once

#include "foundation/ui/UIBase.h"
#include "frontend/lobby/LobbyScene.h"

class AchScene_UI : public UI_Scene {
public:
    // Calls ACHComplete on the row of this ID, if there is one.
    void ShowClaimed(int /*achId*/) {}
    void Init() override {
        UI_Scene::Init();
        LobbyScene::Current()->OnLoadedAchSceneUI();
    }
};
