/*
 * Offers each registered command as a subcommand, of which exactly one must be given. Parsing only
 * notes the choice, and the function handed to Startup::RunCommand runs it.
 */
#include <CLI/CLI.hpp>

#include "app/startup/Startup.h"
#include "autoplay/Command.h"

std::vector<Command::Entry>& Command::All() {
    // Built at the first call, so that static initialisers elsewhere can already add to it.
    static std::vector<Entry> entries;
    return entries;
}

int main(int argc, char** argv) try {
    CLI::App app("Runs the real client with no window, and plays it by touch.", "zarn-autoplay");
    app.require_subcommand(1);
    Command* chosen = nullptr;
    for (const Command::Entry& entry : Command::All()) {
        CLI::App* flags = app.add_subcommand(entry.name, entry.description);
        entry.command->AddFlags(*flags);
        flags->callback([&chosen, &entry] { chosen = entry.command.get(); });
    }
    return Startup::RunCommand(app, argc, argv, [&] { return chosen->Run(); });
} catch (const std::exception& error) {
    return Startup::Failure("zarn-autoplay", error);
}
