// The program itself, as a user's shell runs it.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Runs the built program through the shell and judges it by its exit code and by what it printed.
// Each test gets a new fixture and with it a fresh home, so logs and files of one test are not
// seen by the next.
class CommandTest : public testing::Test {
protected:
    // In an empty home with no display. Gives the exit code, and keeps what was printed.
    int Run(const std::string& command) {
        // env -i drops the inherited environment, so a display of the machine that runs the tests
        // cannot leak in. The command follows env's own assignments, so one that begins with
        // SDL_VIDEODRIVER=offscreen adds that variable.
        const int status = std::system(
            fmt::format("cd '{0}' && env -i HOME='{0}' XDG_RUNTIME_DIR='{0}' {1} >output 2>&1", home.Path(), command)
                .c_str());
        output = Files::Read(home.Path() + "/output").value_or("");
        // A shell ended by a signal has no exit code; -1 meets neither the 0 nor the above 0 that
        // the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder home;
    std::string output;
    const std::string zarn = "'" ZARN_PROGRAM "'";
};

TEST_F(CommandTest, HelpAndVersionNeedNoDisplay) {
    EXPECT_EQ(Run(zarn + " --help"), 0);
    EXPECT_THAT(output, HasSubstr("--server HOST[:PORT]"));
    EXPECT_EQ(Run(zarn + " --version"), 0);
    EXPECT_THAT(output, testing::StartsWith("zarn "));
}

TEST_F(CommandTest, WhatKeepsItFromStartingGetsOneLine) {
    std::filesystem::create_directory(home.Path() + "/bin");
    // Copies the program alone, without its content, for the last case below. That case can use a
    // relative path because Run changes into the home first.
    std::filesystem::copy_file(ZARN_PROGRAM, home.Path() + "/bin/zarn");
    const std::pair<std::string, const char*> cases[] = {
        {zarn + " --fast", "--fast"},
        {zarn + " --size 1280", "WxH"},
        {zarn + " --size 10x10", "WxH"},
        {zarn + " --language elvish", "--language"},
        {zarn + " --server 127.0.0.1:99999", "--server"},
        {zarn + " --data-dir /dev/null/zarn", "/dev/null/zarn"},
        {zarn, "no display"},
        {"env -u XDG_RUNTIME_DIR " + zarn, "no display"},
        {"bin/zarn", "content is missing"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_GT(Run(command), 0) << command;
        EXPECT_THAT(output, HasSubstr(reason));
        // Counting line ends catches both a silent failure and any extra output.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(CommandTest, ItRunsFromAnyFolderLogsToAFileAndEndsCleanlyWhenTold) {
    // Starts the game in the background, waits for the log line that shows it is drawing, then
    // tells it to end. The kill -0 stops the waiting if the game has died early, and grep's -s
    // hides the complaint about a log that is not there yet, since the output must stay empty.
    const std::string script = home.Write("run", zarn + R"( --size 640x360 --server 127.0.0.1:1 & game=$!
        until grep -qs 'Drawing with' .local/state/zarn/zarn.log || ! kill -0 $game; do sleep 0.05; done
        kill $game; wait $game)");
    // The script's exit code is that of its last command, wait, and so the game's own. If it
    // hangs, timeout ends it after 60 seconds with a code other than 0.
    EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen timeout 60 sh " + script), 0) << output;
    EXPECT_EQ(output, "");
}

TEST_F(CommandTest, AnInstalledGameFindsItsContentFromAnyFolder) {
    const std::string prefix = home.Path() + "/prefix";
    // Installs from the build folder into a prefix inside the temporary home, so the system is
    // left alone and the files go away with the fixture. Nothing below makes sense without it,
    // hence the ASSERT.
    ASSERT_EQ(Run(fmt::format("'{}' --install '{}' --prefix '{}'", ZARN_CMAKE, ZARN_BUILD_DIR, prefix)), 0) << output;
    for (const char* file :
         {"bin/zarn-server", "share/applications/zarn.desktop", "share/icons/hicolor/512x512/apps/zarn.png"}) {
        EXPECT_TRUE(std::filesystem::exists(prefix + "/" + file)) << file;
    }

    // The texts are built from the sources, so that they load shows that both halves of the content were installed.
    const std::string script = home.Write("run", "cd / && " + prefix + R"(/bin/zarn --size 640x360 & game=$!
        cd ~ && until grep -qs 'dictionary contains' .local/state/zarn/zarn.log || ! kill -0 $game; do sleep 0.05; done
        kill $game; wait $game)");
    EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen timeout 60 sh " + script), 0) << output;
    EXPECT_EQ(output, "");
}

}  // namespace
