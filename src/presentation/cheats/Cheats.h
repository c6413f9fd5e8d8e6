// What the cheat panels can do to a player. Where a robot is needed, a player without one is left alone.
#pragma once

#include <span>

#include "foundation/Common.h"
#include "wire/GameTypes.h"

class Zarn_PlayerInfo;

namespace Cheats {

struct CardButton {
    Card card;
    const char* name;
};

// All 19 cards, with the names of their buttons.
std::span<const CardButton> CardButtons();

// False when the deck has no such card or the robot cannot equip it; the card then stays in the deck.
bool GiveCard(Ref<Zarn_PlayerInfo> player, Card card);
void TakeCard(Ref<Zarn_PlayerInfo> player, Card card);
// Never destroys the robot.
void ChangeHealth(Ref<Zarn_PlayerInfo> player, bool up);
void ChangePoints(Ref<Zarn_PlayerInfo> player, bool up);

}  // namespace Cheats
