// STUB (as is content/templates/UI/Scene/ModuleScene_UI.json)
#pragma once

#include "foundation/ui/UIBase.h"
#include "frontend/lobby/LobbyScene.h"

class ModuleScene_UI : public UI_Scene {
public:
    void Init() override {
        UI_Scene::Init();
        LobbyScene::Current()->OnLoadedModuleSceneUI();
    }
};
