// The scene of every match: builds the core objects behind the loading screen, plays the intro on the very first
// start, and asks for the first phase.
#pragma once

#include <vector>

#include "foundation/managers/BaseScene.h"

class Exit_Popup;
class GameController;

class GameScene : public BaseScene {
public:
    // Bit flags. Each but None and All names a template under "Game/Core/".
    enum class Loads {
        None = 0,
        PostProcessing = 1,
        GamePlayData = 2,
        ModuleDeck = 4,
        ParticleManager = 8,
        GameScene_UI = 16,
        SimulationObserver = 32,
        GameController = 64,
        PrefabFactory = 128,
        All = 255,
    };

    Loads load = Loads::None;
    // In the order they arrived.
    std::vector<Ref<SceneObject>> coreGOs;
    Ref<GameController> gameController;
    Ref<Exit_Popup> exitPopup;

    void Clear() override;
    float Progress() const override;
    bool IsDone() const override { return load == Loads::All; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine Open();
    static Routine CoverScreen();
    Routine BuildCoreObjects();
    void OnCoreObjectLoaded(Loads flag, Ref<SceneObject> object);
    static Routine PlayIntro();
};
