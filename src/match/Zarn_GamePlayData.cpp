/*
 * Records kills, deaths, hits and card uses per player, and sends an achievement report when a
 * record meets its condition. The recording methods write first and test afterwards, so the event
 * just recorded counts. A kill enters the turn's table and is passed on to the game's. The turn's
 * tables must be cleared between turns, while the game's tables keep growing until ReportVictory
 * reads them.
 */
#include "match/Zarn_GamePlayData.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "match/Zarn_PlayerManager.h"
#include "network/PacketTransmission.h"
#include "robots/modules/Zarn_ModuleDeck.h"

namespace {

// Report sends these values as they stand, so renumbering one changes what the receiver is told.
enum class Achievement {
    DestroyedEveryOpponent = 2000012,
    WonWithoutKilling = 2000013,
    WonWithoutDying = 2000014,
    WonDestroyingEveryOpponent = 2000015,
    ManyTacticCards = 2000016,
    ManyAttackCards = 2000017,
    ManyMovementCards = 2000018,
    EveryCardType = 2000019,
    HitThreeInOneTurn = 2000020,
    DestroyedThreeInOneTurn = 2000021,
    WonWithDummyGear = 2000025,
    UsedDodge = 2000026,
    UsedTeleport = 2000027,
    UsedHacking = 2000030,
    UsedAnchor = 2000032,
    UsedEmp = 2000033,
};

// Cards that earn a report by being used at all. Other cards are only counted.
const std::map<Card, Achievement> kCardAchievements{
    {Card::TELEPORT, Achievement::UsedTeleport}, {Card::ANCHOR, Achievement::UsedAnchor},
    {Card::DODGE, Achievement::UsedDodge},       {Card::HACKING, Achievement::UsedHacking},
    {Card::EMP, Achievement::UsedEmp},
};

constexpr int kSeats = Zarn_PlayerManager::kSeats;
constexpr std::size_t kOpponents = kSeats - 1;
constexpr int kManyUses = 5;

void Report(Achievement achievement, int playerNumber) {
    PacketTransmission::SendAchievementProgressPacket(static_cast<int>(achievement), playerNumber, true);
}

// A key without an entry reads as an empty one.
template <class Key, class T>
const T& EntryOf(const std::map<Key, T>& table, Key key) {
    // Static, so that the returned reference outlives the call. Using find instead of operator[]
    // lets const methods read the tables, and keeps a mere question from adding an entry.
    static const T kEmpty{};
    const auto entry = table.find(key);
    return entry == table.end() ? kEmpty : entry->second;
}

bool Lists(const std::vector<int>& players, int playerNumber) {
    return std::ranges::find(players, playerNumber) != players.end();
}

}  // namespace

REGISTER_TYPE(Zarn_GamePlayData, Component);

void Zarn_GamePlayData::Describe(Description<Zarn_GamePlayData>& type) {
    type.Field("isPracticeMode", &Zarn_GamePlayData::isPracticeMode);
}

// A newly woken instance destroys the earlier one's object and takes its place, so a new record
// starts with empty tables. Being persistent, it then survives scene changes until the next
// instance wakes.
void Zarn_GamePlayData::OnWake() {
    if (S) S->sceneObject->Destroy();
    S = this;
    sceneObject->MakePersistent();
}

// Gives every seat, taken or not, a zero for each card in the deck's three lists, overwriting what
// stood there. The deck must exist by then.
void Zarn_GamePlayData::InitModuleUsedAndFrequencyUsedByEachRobot() {
    if (isPracticeMode) return;
    const Ref<Zarn_ModuleDeck> deck = Zarn_ModuleDeck::S;
    for (const auto* prefabs : {&deck->attackCardPrefabs, &deck->moveCardPrefabs, &deck->tacticCardPrefabs}) {
        for (const Ref<Template>& prefab : *prefabs) {
            for (int player = 1; player <= kSeats; ++player) {
                moduleUsedAndFrequencyUsedByEachRobot[player][prefab->name] = 0;
            }
        }
    }
}

void Zarn_GamePlayData::RenewNumberOfRobotsKilledByPlayerInThisTurn(int killPlayer, int destroyedPlayer) {
    // Player 0 stands for nobody, the value that Playfield::ForgetAttackers leaves in a robot, so
    // such a destruction is credited to no one.
    if (isPracticeMode || killPlayer == 0) return;
    numberOfRobotsKilledByPlayerInThisTurn[killPlayer].push_back(destroyedPlayer);
    if (IsKillAllTheOtherRobotsInThatTurn(killPlayer)) Report(Achievement::DestroyedThreeInOneTurn, killPlayer);
    // Passes the kill on to the game's table. A caller that also called that method itself would
    // enter the victim twice.
    RenewNumberOfRobotsKilledByPlayerInThisGame(killPlayer, destroyedPlayer);
}

void Zarn_GamePlayData::RenewNumberOfRobotsKilledByPlayerInThisGame(int killPlayer, int destroyedPlayer) {
    if (isPracticeMode || killPlayer == 0) return;
    numberOfRobotsKilledByPlayerInThisGame[killPlayer].push_back(destroyedPlayer);
    if (IsKillAllTheOtherRobotsInThisGame(killPlayer)) Report(Achievement::DestroyedEveryOpponent, killPlayer);
}

// Takes no killer and does not filter on one, so deaths that the kill tables leave out are still
// counted here.
void Zarn_GamePlayData::RenewNumberOfDeadByRobot(int deadPlayer) {
    if (isPracticeMode) return;
    ++numberOfDeadByRobot[deadPlayer];
}

void Zarn_GamePlayData::RenewOtherRobotsAttackedByRobotsOnThatTurn(int attackPlayer, int hittedPlayer,
                                                                   int hittedPlayerHitCount) {
    if (isPracticeMode || attackPlayer == 0) return;
    // Assigned, not added: a second hit on the same player replaces the count. Hits on players 2,
    // 2 and 3 leave two entries, so the size is the number of different players hit.
    otherRobotsAttackedByRobotsOnThisTurn[attackPlayer][hittedPlayer] = hittedPlayerHitCount;
    if (IsAttackAllTheOtherRobotsOnThatTurn(attackPlayer)) Report(Achievement::HitThreeInOneTurn, attackPlayer);
}

// Enters one use in both tables, by card and by type. Calling either Update method for the same
// use as well would count it twice there.
void Zarn_GamePlayData::RenewModuleUsedAndFrequencyUsedByEachRobot(int moduleUsedPlayer,
                                                                   Ref<Zarn_ModuleCardBase> usedModuleCard) {
    UpdateUsedModuleCardCount(moduleUsedPlayer, usedModuleCard->card);
    UpdateUsedModuleCardTypeCount(moduleUsedPlayer, usedModuleCard->moduleType);
}

void Zarn_GamePlayData::UpdateUsedModuleCardCount(int playerID, Card card) {
    if (isPracticeMode) return;
    ++usedModuleCardCounts[playerID][card];
    const auto achievement = kCardAchievements.find(card);
    // Uses are counted for any player, but this report is sent only for the local one, so a client
    // does not report the cards of others.
    if (achievement != kCardAchievements.end() && playerID == Zarn_PlayerManager::S->myPlayerNumber) {
        Report(achievement->second, playerID);
    }
}

void Zarn_GamePlayData::UpdateUsedModuleCardTypeCount(int moduleUsedPlayer, ModuleType moduleType) {
    if (isPracticeMode) return;
    ++usedModuleCardTypeCounts[moduleUsedPlayer][moduleType];
    // Tested at every use, so once all three types have been used the report goes out again with
    // each further card.
    if (IsRobotUseAllTypeModuleInThisGame(moduleUsedPlayer)) Report(Achievement::EveryCardType, moduleUsedPlayer);

    if (IsRobotUseAttackModuleMoreThanFiveTimesInGame(moduleUsedPlayer)) {
        Report(Achievement::ManyAttackCards, moduleUsedPlayer);
    } else if (IsRobotUseMovementModuleMoreThanFiveTimesInGame(moduleUsedPlayer)) {
        Report(Achievement::ManyMovementCards, moduleUsedPlayer);
    } else if (IsRobotUseTacticModuleMoreThanFiveTimesInGame(moduleUsedPlayer)) {
        Report(Achievement::ManyTacticCards, moduleUsedPlayer);
    }
}

// Without this, hits or kills from separate turns would add up and meet the conditions meant for a
// single turn.
void Zarn_GamePlayData::ClearOtherRobotsAttackedByRobotsOnThisTurn() {
    if (isPracticeMode) return;
    otherRobotsAttackedByRobotsOnThisTurn.clear();
    numberOfRobotsKilledByPlayerInThisTurn.clear();
}

bool Zarn_GamePlayData::IsKillAllTheOtherRobotsInThisGame(int playerNumber) const {
    const std::vector<int>& victims = EntryOf(numberOfRobotsKilledByPlayerInThisGame, playerNumber);
    // Looks for each seat by itself instead of trusting the list's length, because a robot can be
    // destroyed more than once in a game: victims 2 and 2 are two entries but one opponent.
    for (int other = 1; other <= kSeats; ++other) {
        if (other != playerNumber && !Lists(victims, other)) return false;
    }
    return true;
}

bool Zarn_GamePlayData::IsKillAllTheOtherRobotsInThatTurn(int currnetAttacker) const {
    return EntryOf(numberOfRobotsKilledByPlayerInThisTurn, currnetAttacker).size() >= kOpponents;
}

bool Zarn_GamePlayData::IsAttackAllTheOtherRobotsOnThatTurn(int currentAttacker) const {
    // The inner map has one entry per player hit, so its size can be compared with the number of
    // opponents directly.
    return EntryOf(otherRobotsAttackedByRobotsOnThisTurn, currentAttacker).size() >= kOpponents;
}

int Zarn_GamePlayData::UsesOf(int playerNumber, ModuleType moduleType) const {
    // A player without any entry yields the shared empty map, and a type missing from that yields
    // 0, so no use needs to have been recorded before asking.
    return EntryOf(EntryOf(usedModuleCardTypeCounts, playerNumber), moduleType);
}

bool Zarn_GamePlayData::IsRobotUseAllTypeModuleInThisGame(int playerNumber) const {
    return UsesOf(playerNumber, ModuleType::Attack) > 0 && UsesOf(playerNumber, ModuleType::Movement) > 0 &&
           UsesOf(playerNumber, ModuleType::Tactic) > 0;
}

bool Zarn_GamePlayData::IsRobotUseAttackModuleMoreThanFiveTimesInGame(int playerNumber) const {
    return UsesOf(playerNumber, ModuleType::Attack) >= kManyUses;
}

bool Zarn_GamePlayData::IsRobotUseMovementModuleMoreThanFiveTimesInGame(int playerNumber) const {
    return UsesOf(playerNumber, ModuleType::Movement) >= kManyUses;
}

bool Zarn_GamePlayData::IsRobotUseTacticModuleMoreThanFiveTimesInGame(int playerNumber) const {
    return UsesOf(playerNumber, ModuleType::Tactic) >= kManyUses;
}

bool Zarn_GamePlayData::IsRobotKillAnyone(int playerNumber) const {
    return EntryOf(numberOfRobotsKilledByPlayerInThisGame, playerNumber).empty();
}

bool Zarn_GamePlayData::IsRobotEverDied(int playerNumber) const {
    // A player with no entry reads as 0 deaths, so a robot that was never destroyed needs no
    // record.
    return EntryOf(numberOfDeadByRobot, playerNumber) == 0;
}

// The tests are independent, so one win can earn several reports. They read the tables as they
// are, so the match's last kill and death must be recorded before this is called.
void Zarn_GamePlayData::ReportVictory(int winner) const {
    const int dummyGearUses = EntryOf(EntryOf(usedModuleCardCounts, winner), Card::DUMMYGEAR);
    if (dummyGearUses > 0) Report(Achievement::WonWithDummyGear, winner);
    if (IsKillAllTheOtherRobotsInThisGame(winner)) Report(Achievement::WonDestroyingEveryOpponent, winner);
    if (IsRobotEverDied(winner)) Report(Achievement::WonWithoutDying, winner);
    if (IsRobotKillAnyone(winner)) Report(Achievement::WonWithoutKilling, winner);
}
