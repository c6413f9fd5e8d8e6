// Training puts no items on the board, so this hands them out through the cheat popup.
#pragma once

#include <cstdint>

#include "autoplay/Client.h"
#include "engine/core/Random.h"

class Cheater {
public:
    Cheater(Client& client, std::uint64_t seed) : client_(client), random_(seed) {}

    // In some rounds: opens the popup, gives or takes a few cards, perhaps lays a coin, and closes it again.
    void TakeTurn();

    // By the HUD's button, and by the popup's own or the back key.
    static void Open(Client& client);
    static void Close(Client& client, bool byBackKey = false);

private:
    void ToggleRandomCard();

    Client& client_;
    engine::Random random_;
};
