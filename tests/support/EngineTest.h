// A running engine with no window, the game's content, and nothing stored. A failure that the frame loop catches fails
// the test, unless the test takes it with Failures::Take().
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/content/Template.h"

// A folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Write(const std::string& relativePath, std::string_view bytes) const;

private:
    std::string path_;
};

class EngineTest : public testing::Test {
public:
    static engine::EngineOptions DefaultOptions();

protected:
    explicit EngineTest(const engine::EngineOptions& options = DefaultOptions());
    ~EngineTest() override;

    void Step(int frames = 1);
    // False when the condition is still not met after that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float gameSeconds = 60);
    // For conditions that another thread brings about: the deadline is on the wall clock.
    [[nodiscard]] bool StepUntilInRealTime(const std::function<bool()>& condition, float seconds = 20);
    void Restart(const engine::EngineOptions& options);

    // Lists a file of the test's own under this path.
    void AddContent(const std::string& path, std::string_view bytes);
    // Builds a template written in the test.
    engine::Ref<engine::SceneObject> Build(std::string_view json);

private:
    TempFolder content_;
    int builtTemplates_ = 0;
    std::unique_ptr<engine::Engine> engine_;
};
