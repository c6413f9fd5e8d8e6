// One player of a Party, in a process of its own: the real client, started at its title scene with an empty data
// folder. Its frames keep step with the server's clock, so waiting in game time is also waiting for the others.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/party/Channel.h"
#include "autoplay/party/PartyOptions.h"
#include "game/MenuWalk.h"
#include "wire/Protocol.h"

class Guest {
public:
    using Script = std::function<void(Guest&)>;

    // All that the process does. False if the script failed.
    static bool Run(int index, const PartyOptions& options, const std::string& dataFolder,
                    const std::string& serverDatabase, Channel& channel, const Script& script);
    static std::string NicknameOf(int index);

    // From 0.
    const int index;
    const std::string nickname;
    // The server's accounts. It stands still while a script runs, so they can be read then, once it has started.
    const std::string serverDatabase;
    // In place of the client's own, which keeps the pace.
    std::function<void()> afterFrame;

    // Both are new after a restart.
    Client& Game() { return *client_; }
    MenuWalk& Menus() { return *menus_; }

    // Runs frames until every guest has come to as many meetings, or has ended its script.
    void Meet();
    // Adds one to the party's count of that name.
    void Count(std::string_view what);

    // Quits the game, and starts it again with the same data folder.
    void Restart();
    // The server's time goes on, and the game runs no frame.
    void Freeze(float seconds);
    // As if minimised.
    void Pause(float seconds);
    // These three have happened by the next frame. The seconds are those until a connection can be had again.
    void CutConnection(float seconds, bool serverNotices = true);
    // The server comes back with these settings changed too, each as for zarn-server --set.
    void KillServer(float seconds, const std::vector<std::string>& changedSettings = {});
    void ReceiveFromServer(ByteView bytes);

private:
    Guest(int index, const PartyOptions& options, const std::string& dataFolder, std::string serverDatabase,
          Channel& channel);

    void Start();
    void KeepPace();
    void EndTurn();
    void AwaitTurn();

    Channel& channel_;
    Machine machine_;
    ClientOptions options_;
    Turn turn_;
    int meetings_ = 0;
    std::optional<Client> client_;
    std::optional<MenuWalk> menus_;
};
