// A command of zarn-autoplay is one file under commands/:
//
//     class SmokeCommand : public Command { ... };
//     REGISTER_COMMAND(SmokeCommand, "smoke", "What it does, for --help");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

class Command {
public:
    struct Entry {
        std::string name;
        std::string description;
        std::unique_ptr<Command> command;
    };

    static std::vector<Entry>& All();

    virtual ~Command() = default;
    virtual void AddFlags(CLI::App& app) = 0;
    // Gives the exit code. The last line it prints is a JSON summary.
    virtual int Run() = 0;
};

#define REGISTER_COMMAND(Class, name, description)          \
    [[maybe_unused]] static const bool kRegistered##Class = \
        (Command::All().push_back({name, description, std::make_unique<Class>()}), true)
