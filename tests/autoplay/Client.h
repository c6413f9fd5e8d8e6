// The real client, running as fast as it can, with a hand to play it. One exists at a time.
//
// Whatever goes wrong throws: a failure that the frame loop caught, an error in the log, a widget that cannot be
// reached (HandError), a wait that runs out. A command catches std::exception around each thing it tries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "support/Hand.h"

namespace CLI {
class App;
}
namespace engine {
class Offscreen;
}

class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Ensure(bool holds, const std::string& otherwise) {
    if (!holds) throw PlayFailure(otherwise);
}

struct ClientOptions {
    // Without content roots, the game's own are used.
    engine::EngineOptions engine;
    // Empty: no pictures are taken.
    std::string screenshotFolder;
    // Begins each picture's file name.
    std::string screenshotPrefix;
    bool printLog = false;
    // Hears every line of the game's log, on whichever thread writes it.
    std::function<void(engine::Log::Level, std::string_view)> onLog;

    // --size, --language, --screenshots and --log.
    void AddFlags(CLI::App& app);
};

class Client {
public:
    // Starts the engine, with no scene yet.
    explicit Client(ClientOptions options);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Hand hand;
    // Runs after every frame, whoever stepped it: for pacing against a server, or for injecting faults.
    std::function<void()> afterFrame;

    void Step();
    void Wait(float gameSeconds);
    // `what` completes "waited in vain for".
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float gameSeconds = 30);
    void WaitForScene(std::string_view name);
    std::int64_t Frames() const { return frames_; }
    // Spent in the engine's frames, without what the hand and afterFrame do in between.
    double StepSeconds() const { return stepSeconds_; }

    bool TakesScreenshots() const { return !options_.screenshotFolder.empty(); }
    // Numbered in the order taken. Runs no frame, so a match goes the same way with and without pictures.
    void Screenshot(std::string_view name);
    // Draws the present frame, as a window would. False when it looked as before, so that nothing was drawn.
    bool Draw();

private:
    engine::Offscreen& Screen();
    void ThrowOnFailure();

    ClientOptions options_;
    std::mutex errorsLock_;
    std::vector<std::string> errors_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Offscreen> offscreen_;
    std::int64_t frames_ = 0;
    double stepSeconds_ = 0;
    int screenshots_ = 0;
};
