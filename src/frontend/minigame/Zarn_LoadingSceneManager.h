// The older way of changing scenes: through "LoadingScene", behind a fade of its own. The lobby does not use it.
#pragma once

#include "engine/scene/Scenes.h"
#include "foundation/Common.h"

namespace engine {
class Panel;
class Template;
}  // namespace engine

class Zarn_LoadingSceneManager : public Component {
public:
    static void Describe(Description<Zarn_LoadingSceneManager>& type);

    static inline Ref<Zarn_LoadingSceneManager> S;

    float fadeDuration = 1;
    Ref<Template> touchFeedbackEffect;
    Ref<Panel> fadeScreen;
    SceneLoad async;
    bool isWorking = false;

    // Ignored while another change runs.
    void RequestLoadScene(const std::string& newSceneName, float delayTime);

private:
    void OnWake() override;
    void OnFixedUpdate() override;
    Routine ChangeScene(std::string sceneName, float delayTime);
    Routine FadeTo(float alpha);
};
