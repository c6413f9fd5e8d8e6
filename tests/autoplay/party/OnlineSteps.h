// What the scripts of parties have in common.
#pragma once

#include "autoplay/MatchPlayer.h"
#include "autoplay/party/Guest.h"

namespace OnlineSteps {

// One who stays however long the match takes, and waits out the others' absences.
MatchPlayer PatientPlayer(Guest& guest, std::uint64_t seed);
// From the game scene's start to the result scene. Throws if the match ends in any other way.
MatchPlayer::Outcome PlayToTheEnd(Guest& guest, std::uint64_t seed);
// From a match that is over or has been left, by way of the result scene if that comes.
void ReturnToLobby(Guest& guest);

}  // namespace OnlineSteps
