// zarn-server: the game server by itself, for friends on one network.
#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <iostream>

#include "server/core/Log.h"
#include "server/host/TcpServer.h"
#include "wire/Protocol.h"

namespace {

using namespace server;

// Finds the settings from the running program's own place, whatever the current folder is:
// /proc/self/exe links to the executable, and the folder above the one that holds it is the
// prefix. A CMakeCache.txt there means a build tree, which reads the content from the source tree
// instead of the installed one.
std::filesystem::path DefaultSettingsFile() {
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const bool inBuildTree = std::filesystem::exists(prefix / "CMakeCache.txt");
    return (inBuildTree ? ZARN_SOURCE_CONTENT : prefix / ZARN_INSTALLED_CONTENT) / Settings::kFile;
}

void ParseListen(const std::string& text, TcpServer::Options& options) {
    const size_t colon = text.rfind(':');
    const char* end = text.data() + text.size();
    std::uint16_t port = 0;
    const auto parsed = std::from_chars(colon == std::string::npos ? end : text.data() + colon + 1, end, port);
    if (parsed.ec != std::errc() || parsed.ptr != end) throw std::runtime_error("--listen takes ADDRESS:PORT");
    options.address = text.substr(0, colon);
    options.port = port;
}

void ServeUntilSignalled(const TcpServer::Options& options) {
    // Blocked before the server's thread starts, so that only the wait below takes them.
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    // Threads started later inherit this mask. Unblocked, any of these signals would end the
    // process at once, without the closing log line or the server's destructor.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const TcpServer server(options);
    // Prints the server's own port rather than the one in the options, which may be 0 for a free
    // one. Ending with std::endl flushes the line, so a program that reads it through a pipe gets
    // it right away.
    std::cout << "Listening on " << options.address << ':' << server.Port() << std::endl;
    int signal = 0;
    sigwait(&signals, &signal);
    // Taken while the server still exists; it is destroyed when this function returns.
    const Statistics counts = server.Counts();
    Log::Info("Stopping after {} matches and {} rounds; desyncs {}, stalls {}, malformed frames {}", counts.matches,
              counts.rounds, counts.desyncs, counts.stalls, counts.malformedFrames);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string listen = fmt::format("127.0.0.1:{}", SocketInfo::Port);
    std::string databaseFile = "zarn-server.db";
    std::string settingsFile = DefaultSettingsFile();
    std::vector<std::string> overrides;
    bool isQuiet = false;

    CLI::App app("The game server for Zarn. Its protocol is not encrypted: use it on a network that you trust.");
    app.add_option("--listen", listen, "ADDRESS:PORT to listen on; port 0 picks a free one")->capture_default_str();
    app.add_option("--db", databaseFile, "The accounts' database; made if it is missing")->capture_default_str();
    app.add_option("--settings", settingsFile, "Prices, rewards and waiting times")->capture_default_str();
    app.add_option("--set", overrides, "Overrides one setting, as in --set waits.matching=30");
    app.add_flag("--quiet", isQuiet, "Logs only warnings and errors");
    // This macro returns from main for --help and for wrong flags, with the exit code that CLI11
    // chooses. Later errors are thrown and end in the handler below.
    CLI11_PARSE(app, argc, argv);

    // Comes before the settings are loaded, so that --quiet applies to all the steps that follow.
    Log::SetLevel(isQuiet ? Log::Level::Warning : Log::Level::Info);
    TcpServer::Options options{Settings::Load(settingsFile, overrides), databaseFile};
    ParseListen(listen, options);
    ServeUntilSignalled(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "zarn-server: " << error.what() << '\n';
    return 1;
}
