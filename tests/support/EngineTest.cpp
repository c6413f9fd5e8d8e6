/*
 * Runs a test against a real Engine that moves only when the test steps it. The constructor and
 * Restart both build the engine from EngineOptions, and the waiting methods advance it through
 * Step until a condition holds or a limit runs out. Content made up by a test is written to a
 * temporary folder, which is then added as a content root and loaded like other content.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"

using namespace engine;

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "zarn-XXXXXX") {
    // mkdtemp replaces the six X's inside path_'s own buffer, so path_ holds the real name from
    // here on.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    // With an error_code, a failed removal is dropped; an exception leaving a destructor would end
    // the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& relativePath, std::string_view bytes) const {
    std::string path = path_ + "/" + relativePath;
    if (!Files::Replace(path, bytes)) throw std::runtime_error("cannot write " + path);
    return path;
}

EngineOptions EngineTest::DefaultOptions() {
    EngineOptions options;
    options.contentRoots = {ZARN_SOURCE_DIR "/content"};
    // The tables and translations, which only the game's tests wait for.
    if (std::filesystem::exists(ZARN_BUILD_DIR "/content"))
        options.contentRoots.emplace_back(ZARN_BUILD_DIR "/content");
    options.seed = 1;
    return options;
}

EngineTest::EngineTest(const EngineOptions& options) {
    if (std::getenv("ZARN_TEST_LOG")) {
        Log::SetObserver([](Log::Level /*level*/, std::string_view line) { fmt::print(stderr, "{}\n", line); });
    }
    Restart(options);
}

EngineTest::~EngineTest() {
    // The engine goes first, so that failures recorded while it shuts down are still taken and
    // reported below.
    engine_.reset();
    for (const std::string& failure : Failures::Take()) ADD_FAILURE() << "caught in " << failure;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float gameSeconds) {
    // The condition is looked at before the first frame and again after the last: a limit of 3
    // frames gives up to 3 steps and 4 looks.
    for (Time::FrameNumber left = Time::FramesFor(gameSeconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

bool EngineTest::StepUntilInRealTime(const std::function<bool()>& condition, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void EngineTest::Restart(const EngineOptions& options) {
    // Assigning alone would construct the new engine while the old one still lived.
    engine_.reset();
    engine_ = std::make_unique<Engine>(options);
}

void EngineTest::AddContent(const std::string& path, std::string_view bytes) {
    content_.Write(path, bytes);
    Content::AddRoot(content_.Path());
}

Ref<SceneObject> EngineTest::Build(std::string_view json) {
    // The counter gives each template its own address, test/Built1 and then test/Built2, so a
    // later one does not overwrite an earlier file.
    const std::string address = "test/Built" + std::to_string(++builtTemplates_);
    AddContent(address + ".json", json);
    return Content::Load<Template>(address)->Instantiate();
}
