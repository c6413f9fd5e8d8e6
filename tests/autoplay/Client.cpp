/*
 * Runs one engine frame by frame and turns whatever goes wrong into a PlayFailure. Each frame goes
 * through Step: the waits call it, and so does the hand, by the callback it gets at construction.
 * A log observer gathers error lines under a lock, since other threads may write them, and
 * ThrowOnFailure reports them after the frame, on the stepping thread. Pictures come from an
 * offscreen renderer that is made on first use.
 */
#include "autoplay/Client.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>

#include "app/startup/Startup.h"
#include "engine/platform/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "foundation/managers/Managers.h"

void ClientOptions::AddFlags(CLI::App& app) {
    Startup::AddScreenFlags(app, engine);
    app.add_option("--screenshots", screenshotFolder, "Save pictures of what is played here")->type_name("DIR");
    app.add_flag("--log", printLog, "Print the game's log");
}

Client::Client(ClientOptions options) : hand([this] { Step(); }), options_(std::move(options)) {
    if (options_.engine.contentRoots.empty()) options_.engine.contentRoots = Startup::ContentRoots();
    engine_ = std::make_unique<Engine>(options_.engine);
    Log::SetObserver([this](Log::Level level, std::string_view line) {
        if (options_.printLog) fmt::print("{}\n", line);
        if (options_.onLog) options_.onLog(level, line);
        if (level != Log::Level::Error) return;
        const std::lock_guard lock(errorsLock_);
        errors_.emplace_back(line);
    });
}

// The observer captures this, so it is removed before the members go, but only after the engine,
// whose last lines are thus still heard.
Client::~Client() {
    offscreen_.reset();
    engine_.reset();
    Log::SetObserver(nullptr);
    // They must not be blamed on the next client.
    Failures::Take();
}

void Client::Step() {
    const auto start = std::chrono::steady_clock::now();
    engine_->Step();
    stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames_;
    // A frame that failed throws here, so afterFrame runs only after good frames. It may throw as
    // well, and that passes through Step to whoever asked for the frame.
    ThrowOnFailure();
    if (afterFrame) afterFrame();
}

void Client::ThrowOnFailure() {
    std::vector<std::string> faults = Failures::Take();
    if (faults.empty()) {
        const std::lock_guard lock(errorsLock_);
        faults.swap(errors_);
    }
    for (const std::string& child : Managers::UI().TakeFailedBindings()) faults.push_back("failed to bind " + child);
    for (const std::string& key : Managers::Localization().TakeMissingKeys()) faults.push_back("no text for " + key);
    if (!faults.empty()) throw PlayFailure(fmt::format("{}", fmt::join(faults, "; ")));
}

void Client::Wait(float gameSeconds) {
    for (Time::FrameNumber left = Time::FramesFor(gameSeconds); left > 0; --left) Step();
}

void Client::WaitUntil(std::string_view what, const std::function<bool()>& condition, float gameSeconds) {
    // The condition is tested before the first step and again after the last. With 2 frames
    // allowed that makes three tests and two steps, and a condition that already holds costs no
    // frame.
    for (Time::FrameNumber left = Time::FramesFor(gameSeconds); !condition(); --left) {
        if (left == 0) throw PlayFailure(fmt::format("waited {} s in vain for {}", gameSeconds, what));
        Step();
    }
}

void Client::WaitForScene(std::string_view name) {
    WaitUntil(fmt::format("the scene {}", name), [name] { return Scenes::ActiveName() == name; });
}

void Client::Screenshot(std::string_view name) {
    if (!TakesScreenshots()) return;
    std::filesystem::create_directories(options_.screenshotFolder);
    Screen().Save(
        fmt::format("{}/{}{:03}-{}.png", options_.screenshotFolder, options_.screenshotPrefix, ++screenshots_, name));
}

bool Client::Draw() {
    return Screen().Draw();
}

Offscreen& Client::Screen() {
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
    return *offscreen_;
}
