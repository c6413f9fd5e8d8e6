// The shots that a robot fires into the air when it has won. Its victory clip calls PlayWinEffect.
#pragma once

#include "foundation/Common.h"
#include "wire/GameTypes.h"

namespace engine {
class Template;
}

class Zarn_WinMuzzleEffect : public Component {
public:
    static void Describe(Description<Zarn_WinMuzzleEffect>& type);

    Ref<Template> winEffect;
    std::vector<Ref<SceneObject>> launchPoint;

    void Init(RobotType robotType);
    void PlayWinEffect() const;
};
