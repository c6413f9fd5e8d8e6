/*
 * Plays the map's hazard at the end of a sudden death round and then reports the round, which
 * Simulation leaves to this phase. Strike chooses the hazard by map and aims it with the round's
 * random values, so these must have been filled before.
 */
#include "match/phases/SuddenDeath.h"

#include "arena/Zarn_ArenaSetter.h"
#include "match/GameData.h"
#include "match/Hazards.h"
#include "match/MatchSteps.h"
#include "match/Zarn_GamePlayData.h"

namespace {

using Hazards::Collapse;

Routine Strike(const GameData& data) {
    const int value = data.randomOptionValues.at(0);
    if (data.mapType == Define::MapType::TwinCity) {
        co_await Hazards::WakePitMonster(value);
    } else if (data.mapType == Define::MapType::Rome) {
        // The remainder brings the value down to a lane number below kBallistaLanes.
        co_await Hazards::FireBallista(value % Hazards::kBallistaLanes);
    } else if (data.mapType == Define::MapType::Tokyo) {
        // The first value serves as an index to the one that names the target tile. The remainder
        // keeps it inside the round's list.
        const int target = data.randomOptionValues.at(value % GameData::kRandomValuesPerRound);
        co_await Hazards::FireSatellite(Zarn_ArenaSetter::S->GetTileByIdx(target));
    } else if (data.isOnSuddenDeath) {
        // Other maps lose floor in just two rounds; in the rest nothing falls and the phase only
        // settles and reports.
        if (data.round == Hazards::RoundOf(Collapse::First)) co_await Hazards::CollapseFloor(Collapse::First);
        if (data.round == Hazards::RoundOf(Collapse::Second)) co_await Hazards::CollapseFloor(Collapse::Second);
    }
}

}  // namespace

Routine SuddenDeath::Action(GameData& data) {
    if (data.round == GameData::kFirstSuddenDeathRound) co_await Hazards::Announce();
    co_await Strike(data);
    co_await Hazards::Settle();
    Zarn_GamePlayData::S->ClearOtherRobotsAttackedByRobotsOnThisTurn();
    MatchSteps::ReportRoundPlayed(data);
    phaseDone = true;
}
