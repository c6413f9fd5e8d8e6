#pragma once

#include <bit>

#include "foundation/Common.h"
#include "foundation/Define.h"

// The base of the controllers of the title, lobby, shop and game scenes.
class BaseScene : public Component {
public:
    // Set by the controller when it starts; from then on it is the current scene.
    Define::Scene SceneType = Define::Scene::UnKnown;

    virtual void Init() {}
    // Called just before the next scene replaces this one.
    virtual void Clear() = 0;
    // How far the scene is built, from 0 to 1.
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;

protected:
    // For a scene that keeps its finished steps as bits.
    static float ShareOf(unsigned done, unsigned all) {
        return static_cast<float>(std::popcount(done)) / static_cast<float>(std::popcount(all));
    }
};
