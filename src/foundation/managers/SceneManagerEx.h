#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "foundation/managers/BaseScene.h"

class SceneManagerEx {
public:
    // Darkens the screen, loads the scene, lets the current one clear itself, and only then brings the new one in.
    // A call while the screen darkens only changes where the change leads.
    void LoadSceneAsync(Define::Scene type, float delayTime = 0);
    // With no fade.
    void LoadScene(Define::Scene type);

    // The first active controller that has a type, or empty.
    Ref<BaseScene> CurrentScene() const;
    // UnKnown when there is no current scene.
    Define::Scene CurrentSceneType() const;
    static std::string GetSceneName(Define::Scene type) { return EnumName(type); }

    void Clear() const;
    void ActiveScene() const;
    float SceneLoadingProgress() const;
    bool IsDoneLoadScene() const;

private:
    Routine CoLoadSceneAsync(float delayTime);

    RoutineHandle change_;
    Define::Scene destination_ = Define::Scene::UnKnown;
    SceneLoad asyncOperation_;
    mutable Ref<BaseScene> current_;
};
