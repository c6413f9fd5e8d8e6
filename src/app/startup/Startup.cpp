/*
 * Finds the folders a program needs, declares the shared flags, and runs a command so that each
 * error ends as one line and an exit code. A program first calls AddScreenFlags, whose callbacks
 * write into the engine options during parsing, and then RunCommand, which parses and calls the
 * program's own function. That function asks for the content roots, builds the engine, and may
 * call BeginGame.
 */
#include "app/startup/Startup.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/scene/Scenes.h"
#include "foundation/options/Configuration.h"

namespace Startup {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
constexpr int kLeastWidth = 320, kLeastHeight = 240, kMostPixels = 8192;

// The variable counts only when it holds an absolute path, as the XDG rules ask. Otherwise the
// folder lies below HOME: with HOME=/home/user and ".local/share" it is
// "/home/user/.local/share/zarn". Without a HOME the result is empty, which callers must check.
std::string UserFolder(const char* variable, const char* belowHome) {
    if (const char* base = std::getenv(variable); base && *base == '/') return fs::path(base) / "zarn";
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / belowHome / "zarn" : "";
}

// 0 for anything but a number.
int NumberIn(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // Trailing text gives 0 because parsing stops before the end, as in "12a". A number too large
    // for an int also gives 0, since from_chars then leaves the variable unchanged.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

engine::Vector2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = NumberIn(text.substr(0, cross));
    // Without an "x" the height is 0, which fails the check below along with everything NumberIn
    // could not read. "1280x720" splits at index 4 into 1280 and 720.
    const int height = cross == std::string_view::npos ? 0 : NumberIn(text.substr(cross + 1));
    if (width < kLeastWidth || height < kLeastHeight || std::max(width, height) > kMostPixels) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, from {}x{} to {}x{}", kLeastWidth, kLeastHeight,
                                                         kMostPixels, kMostPixels));
    }
    return {width, height};
}

engine::Language ParseLanguage(const std::string& code) {
    const engine::Language language = engine::LanguageFromCode(code);
    // Thrown from inside a flag's callback, this counts as a parse error, so RunCommand answers it
    // with the usage exit code.
    if (language == engine::Language::Other) throw CLI::ValidationError("--language", "expected en, ko, de or fr");
    return language;
}

}  // namespace

std::vector<std::string> ContentRoots() {
    // For a program at /usr/bin/zarn the prefix is /usr. A CMakeCache.txt in it marks a build
    // tree, whose content is read from the source folder.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const bool inBuildTree = fs::exists(prefix / "CMakeCache.txt");
    const fs::path content = inBuildTree ? fs::path(ZARN_SOURCE_CONTENT) : prefix / ZARN_INSTALLED_CONTENT;
    if (!fs::is_directory(content)) throw std::runtime_error("the game's content is missing from " + content.string());

    // The main content folder stays first: the game reads the settings for its own server from the
    // front of this list.
    std::vector<std::string> roots{content};
    if (inBuildTree && fs::is_directory(prefix / "content")) roots.push_back(prefix / "content");
    return roots;
}

std::string DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::string DefaultLogFolder() {
    return UserFolder("XDG_STATE_HOME", ".local/state");
}

void AddScreenFlags(CLI::App& app, engine::EngineOptions& options) {
    // The callbacks hold a reference and run during parsing, so the options must outlive the call
    // to RunCommand.
    const auto setSize = [&options](const std::string& text) { options.screenSize = ParseSize(text); };
    const auto setLanguage = [&options](const std::string& code) { options.language = ParseLanguage(code); };
    app.add_option_function<std::string>("--size", setSize, "Size in pixels (default: 1280x720)")->type_name("WxH");
    app.add_option_function<std::string>("--language", setLanguage, "The device's language: en, ko, de or fr")
        ->type_name("CODE");
}

int RunCommand(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    app.set_version_flag("--version", app.get_name() + " " ZARN_VERSION);
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        // A wrong command line gives 2, and a failure while running gives 1 through Failure, so
        // scripts can tell them apart.
        return kUsageError;
    } catch (const std::exception& error) {
        return Failure(app.get_name().c_str(), error);
    }
}

int Failure(const char* program, const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return EXIT_FAILURE;
}

void BeginGame(const std::optional<std::string>& server) {
    // The server is set before the scene is loaded, so nothing in the first scene can start with
    // the old address.
    if (server && !Configuration::Get().SetServer(*server)) {
        throw std::runtime_error("--server: expected HOST[:PORT], not \"" + *server + "\"");
    }
    engine::Scenes::Load(kFirstScene);
}

}  // namespace Startup
