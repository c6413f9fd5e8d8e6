// How the party's process and a guest's take turns. Nothing of the game goes this way: that has its TCP connection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "network/Traffic.h"

// Lets a guest run on.
struct Turn {
    // The party's clock, in frames.
    std::int64_t now = 0;
    int frames = 0;
    int serverPort = 0;
    // The connection that the next two are about, by the guest's port.
    int connection = 0;
    std::size_t bytesDelivered = 0;
    bool isClosed = false;
    // How many meetings everybody has come to.
    int meetings = 0;
    // Something has gone wrong elsewhere.
    bool isCalledOff = false;
};

struct Request {
    enum class Kind { EndTurn, Count, Cut, CutUnnoticed, KillServer, Inject, Failure };

    Kind kind = Kind::EndTurn;
    float seconds = 0;
    // These two come with EndTurn.
    Traffic traffic;
    int meetings = 0;
};

// One end of a pair of sockets that keep messages apart. A message is a plain struct, and perhaps a text after it.
class Channel {
public:
    static std::pair<Channel, Channel> Open();

    Channel(Channel&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    ~Channel() { Close(); }

    void Close();

    template <class Head>
    void Send(const Head& head, std::string_view text = {}) {
        SendBytes(std::string(reinterpret_cast<const char*>(&head), sizeof head).append(text));
    }

    // Waits for a message, and gives its text. Nothing once the other end has gone.
    template <class Head>
    std::optional<std::string> Receive(Head& head) {
        const std::string bytes = ReceiveBytes();
        if (bytes.size() < sizeof head) return std::nullopt;
        bytes.copy(reinterpret_cast<char*>(&head), sizeof head);
        return bytes.substr(sizeof head);
    }

private:
    explicit Channel(int socket) : socket_(socket) {}

    void SendBytes(std::string_view bytes);
    std::string ReceiveBytes();

    int socket_;
};
