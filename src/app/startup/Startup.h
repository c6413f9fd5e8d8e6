// What every program that runs the game has in common: its flags, its folders and its first scene.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace CLI {
class App;
}

namespace Startup {

constexpr const char* kFirstScene = "Assets/_Scenes/Title";

// Beside an installed program, or in the source and build trees. Throws std::runtime_error when there are none.
std::vector<std::string> ContentRoots();
// The user's folders, as XDG places them. Empty when there is no home.
std::string DefaultDataFolder();
std::string DefaultLogFolder();

// --size and --language.
void AddScreenFlags(CLI::App& app, engine::EngineOptions& options);
// Parses, then calls `run`. Prints help and the version, turns every error into one line, and gives the exit code.
int RunCommand(CLI::App& app, int argc, char** argv, const std::function<int()>& run);
// What goes wrong before that, while the flags are declared: prints the one line, and gives the exit code.
int Failure(const char* program, const std::exception& error);

// With an engine running: points the client at the server, if one is given, and asks for the first scene. Throws
// std::runtime_error for a server that is not HOST[:PORT].
void BeginGame(const std::optional<std::string>& server);

}  // namespace Startup
