/*
 * Restarts the engine on a temporary folder to see what Settings and SecureStore really leave on
 * disk. A test writes values, damages or blocks the files or kills a writer, then calls Reopen or
 * Step and reads the result back. Log observers count the reports made on the way.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SecureStore.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class StorageTest : public EngineTest {
protected:
    StorageTest() { Reopen(); }
    // Moves the engine off the folder first: this body runs before the member data is destroyed.
    ~StorageTest() override { Restart(DefaultOptions()); }

    void Reopen() {
        EngineOptions options = DefaultOptions();
        options.dataFolder = data.Path();
        Restart(options);
    }

    TempFolder data;
};

TEST_F(StorageTest, SettingsSurviveARestartAndADamagedFileIsSetAside) {
    Settings::SetInt("robot", 3);
    Settings::SetFloat("volume", 1);
    Settings::SetString("name", "로봇");
    Reopen();
    EXPECT_EQ(Settings::GetInt("robot"), 3);
    EXPECT_EQ(Settings::GetFloat("volume"), 1);
    EXPECT_EQ(Settings::GetString("name"), "로봇");

    data.Write("settings.json", R"({"integers": {"robot": )");
    std::vector<std::string> warnings;
    // Set before Reopen because the damaged file is met during the restart, and cleared afterwards
    // because the lambda refers to a local.
    Log::SetObserver([&warnings](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    Reopen();
    Log::SetObserver(nullptr);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("set aside")));
    // The fallback of -1 shows that the earlier 3 is gone from the settings, while the damaged
    // text is kept unchanged beside them.
    EXPECT_EQ(Settings::GetInt("robot", -1), -1);
    EXPECT_EQ(Files::Read(data.Path() + "/settings.json.damaged"), R"({"integers": {"robot": )");
}

TEST_F(StorageTest, ASaveThatFailsIsReportedOnceAndMadeWhenThereIsRoomAgain) {
    // A file in the folder's place stands for a full disk: nothing can be written there.
    const std::string away = data.Path() + ".away";
    std::filesystem::rename(data.Path(), away);
    std::ofstream(data.Path()).put('x');
    int errors = 0;
    Log::SetObserver([&errors](Log::Level level, std::string_view /*line*/) { errors += level == Log::Level::Error; });
    Settings::SetInt("robot", 2);
    // Several frames go by with the save still failing, but only one error may be logged.
    Step(3);
    EXPECT_EQ(errors, 1);

    std::filesystem::remove(data.Path());
    std::filesystem::rename(away, data.Path());
    // The value is not set again: the pending save must be made by the frame itself.
    Step();
    Log::SetObserver(nullptr);
    EXPECT_EQ(errors, 1);
    EXPECT_NE(Files::Read(data.Path() + "/settings.json")->find("robot"), std::string::npos);
}

TEST_F(StorageTest, AKillWhileSavingLeavesAWholeFile) {
    // Large enough to make a save take a while, so that a kill has a chance of landing inside one.
    const std::string ballast(200'000, 'x');
    Settings::SetString("ballast", ballast);
    // Puts a complete file in place before the first kill.
    ASSERT_TRUE(Settings::Save());
    for (int attempt = 1; attempt <= 10; ++attempt) {
        const pid_t writer = fork();
        if (writer == 0) {
            // Saves until it is killed.
            for (int count = 0;; ++count) {
                Settings::SetInt("count", count);
                Settings::Save();
            }
        }
        // Waits from 3 to 30 milliseconds, so the kills fall at different points of the saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * attempt));
        kill(writer, SIGKILL);
        // The writer must be gone before the folder is opened again.
        waitpid(writer, nullptr, 0);
        Reopen();
        // Compared inside ASSERT_TRUE so that a failure does not print 200,000 characters.
        ASSERT_TRUE(Settings::GetString("ballast") == ballast);
    }
}

TEST_F(StorageTest, ASecretIsKeptButNeverInTheClearOrForOthersToRead) {
    ASSERT_TRUE(SecureStore::Set("identity", "swordfish"));
    Reopen();
    EXPECT_EQ(SecureStore::Get("identity"), "swordfish");
    // Looks through whatever files the folder holds, so no file name has to be known here.
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
        using std::filesystem::perms;
        EXPECT_EQ(Files::Read(file.path())->find("swordfish"), std::string::npos);
        EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none);
    }
    SecureStore::Delete("identity");
    Reopen();
    EXPECT_FALSE(SecureStore::Get("identity"));
}

}  // namespace
