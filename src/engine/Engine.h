// Starts the engine's services, runs frames, and stops them again. One exists at a time. It needs no window and no
// sound device: whoever owns it calls Step as fast or as slowly as they like.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Application.h"

namespace engine {

struct EngineOptions {
    // Later roots win.
    std::vector<std::string> contentRoots;
    // Empty: nothing is stored.
    std::string dataFolder;
    Language language = Language::English;
    Vector2 screenSize{1280, 720};
    // Without one, every run is different.
    std::optional<std::uint64_t> seed;
    bool useSoundDevice = false;
    bool useKeyring = false;
};

class Engine {
public:
    // Throws ContentError when a content root is missing or its catalogue is wrong.
    explicit Engine(const EngineOptions& options);
    // Tells the components that the application quits, then destroys everything.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One game frame. Does nothing while the application is paused.
    void Step();

    // Runs the work on the main thread at the start of the next frame. Safe from any thread.
    static void Post(std::function<void()> work);
};

}  // namespace engine
