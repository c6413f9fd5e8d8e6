/*
 * Runs the game in a window. The command line becomes a Flags value, and Play turns it into
 * folders, an open log, a running engine, possibly a game server inside this process, and the
 * first scene, before the main loop takes over until the game ends. The folders must be writable
 * before the log is opened, and the engine must exist before the first scene is asked for.
 */
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <filesystem>

#include "app/startup/Startup.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "foundation/options/Configuration.h"
#include "server/host/TcpServer.h"

using namespace engine;

namespace {

struct Flags {
    EngineOptions engine;
    bool fullscreen = false;
    std::optional<std::string> server;
};

void MakeWritableFolder(const std::string& folder) {
    if (folder.empty()) throw std::runtime_error("there is no home folder: name one with --data-dir");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code keeps create_directories from throwing, and a folder that already exists is
    // not an error. That is why access is asked as well: it catches an existing folder that this
    // user may not write to.
    if (error || access(folder.c_str(), W_OK) != 0) throw std::runtime_error("cannot write to the folder " + folder);
}

// Nothing when the configured server is on another machine, or is running here already.
std::unique_ptr<server::TcpServer> StartOwnServer(const EngineOptions& options) {
    const Configuration& configuration = Configuration::Get();
    if (!configuration.IsServerOnLoopback()) return nullptr;
    try {
        return std::make_unique<server::TcpServer>(server::TcpServer::Options{
            server::Settings::Load(options.contentRoots.front() + "/" + server::Settings::kFile),
            options.dataFolder + "/accounts.db", configuration.serverAddress, configuration.serverPort});
    } catch (const server::AddressInUse&) {
        Log::Info("Using the game server that is already on port {}", configuration.serverPort);
        return nullptr;
    }
}

int Play(Flags flags) {
    EngineOptions& options = flags.engine;
    options.contentRoots = Startup::ContentRoots();
    options.useSoundDevice = true;
    // A folder named by --data-dir stands for a device of its own, so it keeps its log and its secrets too.
    const bool usesHome = options.dataFolder.empty();
    options.useKeyring = usesHome;
    if (usesHome) options.dataFolder = Startup::DefaultDataFolder();
    const std::string logFolder = usesHome ? Startup::DefaultLogFolder() : options.dataFolder;
    MakeWritableFolder(options.dataFolder);
    MakeWritableFolder(logFolder);
    Log::OpenFile(logFolder + "/zarn.log");

    // Outlives the engine, whose last act is to say goodbye to it.
    std::unique_ptr<server::TcpServer> ownServer;
    Engine engine(options);
    // With --server the player has chosen a server, so none is started here, even if the named one
    // is on this machine.
    if (!flags.server) ownServer = StartOwnServer(options);
    Startup::BeginGame(flags.server);
    Window window({"Zarn", "pictures/icon.png", options.screenSize, flags.fullscreen});
    RunMainLoop(engine, window);
    return EXIT_SUCCESS;
}

}  // namespace

// Covers what is thrown before RunCommand takes over, such as while the flags are declared.
// RunCommand handles the errors from parsing and from Play itself.
int main(int argc, char** argv) try {
    Flags flags;
    // Set before parsing, so that --language replaces it when given.
    flags.engine.language = DesktopLanguage();
    CLI::App app("A turn-based robot battle board game.", "zarn");
    Startup::AddScreenFlags(app, flags.engine);
    app.add_flag("--fullscreen", flags.fullscreen, "Fill the screen");
    app.add_option("--server", flags.server, "The game server to play on (default: one inside the game)")
        ->type_name("HOST[:PORT]");
    app.add_option("--data-dir", flags.engine.dataFolder, "Keep settings, account and log here")->type_name("DIR");
    return Startup::RunCommand(app, argc, argv, [&] { return Play(flags); });
} catch (const std::exception& error) {
    return Startup::Failure("zarn", error);
}
