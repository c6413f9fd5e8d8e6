/*
 * Runs the whole game against a server in the same process. StartGame restarts the engine but
 * leaves the server and both folders alone, so accounts and local data carry over from one start
 * to the next. Look is hooked into the menu walk, so a flawed text on any screen that the walk
 * reports fails the test, whatever the test is about.
 */
#include "game/MenuTest.h"

#include <cstdlib>

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "foundation/options/Configuration.h"
#include "support/Screenshot.h"

// The server's folder is declared before the server, so it exists when the database file is opened
// and outlives the server.
MenuTest::MenuTest(const std::vector<std::string>& serverSettings)
    : host({server::Settings::Load(DefaultOptions().contentRoots.front() + "/server/settings.json", serverSettings),
            ServerDatabaseFile()}) {
    walk.onScreen = [this](std::string_view name) { Look(name); };
    StartGame();
}

MenuTest::~MenuTest() {
    ExpectNothingMissing();
    // The game must not outlive its data folder.
    Restart(DefaultOptions());
}

void MenuTest::StartGame() {
    // Asked before the restart, while the managers of the run that is ending still hold their
    // notes.
    ExpectNothingMissing();
    EngineOptions options = DefaultOptions();
    options.dataFolder = dataFolder_.Path();
    if (const char* language = std::getenv("ZARN_TEST_LANGUAGE")) options.language = LanguageFromCode(language);
    // Text that does not begin with a number makes stoi throw.
    if (const char* height = std::getenv("ZARN_TEST_HEIGHT")) options.screenSize = {1280, std::stoi(height)};
    Restart(options);
    // Has to be set before the title scene is loaded, so that the game finds this server.
    Configuration::Get().serverPort = host.Port();
    Managers::Scene().LoadScene(Define::Scene::Title);
}

void MenuTest::Look(std::string_view name) {
    // What has just been made gets its texts when it starts.
    Step(2);
    for (const Ref<Widget>& widget : Ui::ShownWidgets()) {
        const Ref<Label> label = widget.As<Label>();
        if (!label) continue;
        for (const std::string& flaw : label->Flaws()) ADD_FAILURE() << label->sceneObject->Path() << ": " << flaw;
    }
    if (const char* folder = std::getenv("ZARN_TEST_SCREENSHOTS"))
        SaveScreenshot(fmt::format("{}/{}.png", folder, name));
}

void MenuTest::ExpectNothingMissing() {
    for (const std::string& child : Managers::UI().TakeFailedBindings()) ADD_FAILURE() << "not bound: " << child;
    for (const std::string& key : Managers::Localization().TakeMissingKeys())
        ADD_FAILURE() << "not translated: " << key;
}
