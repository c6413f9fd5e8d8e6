// What happened in one match: the counts behind the achievement reports, and the local player's figures. It outlives
// the game scene for the result scene to read. A "turn" here is one behaviour of the simulation.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Common.h"
#include "wire/GameTypes.h"

class Zarn_ModuleCardBase;

class Zarn_GamePlayData : public Component {
public:
    static void Describe(Description<Zarn_GamePlayData>& type);

    template <class T>
    using PerPlayer = std::map<int, T>;

    static inline Ref<Zarn_GamePlayData> S;

    // Nothing is recorded while this is set.
    bool isPracticeMode = false;

    // The victims' player numbers, one entry per destruction.
    PerPlayer<std::vector<int>> numberOfRobotsKilledByPlayerInThisGame;
    PerPlayer<std::vector<int>> numberOfRobotsKilledByPlayerInThisTurn;
    // Every destruction of each player's robot, whoever or whatever caused it: a fall and a trap count too.
    PerPlayer<int> numberOfDeadByRobot;
    PerPlayer<std::map<ModuleType, int>> usedModuleCardTypeCounts;
    PerPlayer<std::map<Card, int>> usedModuleCardCounts;
    // By the name of the card's template.
    PerPlayer<std::map<std::string, int>> moduleUsedAndFrequencyUsedByEachRobot;
    // For each attacker, the players hit and their robots' hit counts.
    PerPlayer<std::map<int, int>> otherRobotsAttackedByRobotsOnThisTurn;

    // The local player's figures. `vp` counts coins only.
    RobotType robotType{};
    int vp = 0;
    int rank = 0;
    int kill = 0;
    int death = 0;

    void OnPlayGame(bool practice) { isPracticeMode = practice; }
    void InitModuleUsedAndFrequencyUsedByEachRobot();

    void RenewNumberOfRobotsKilledByPlayerInThisTurn(int killPlayer, int destroyedPlayer);
    void RenewNumberOfRobotsKilledByPlayerInThisGame(int killPlayer, int destroyedPlayer);
    void RenewNumberOfDeadByRobot(int deadPlayer);
    void RenewOtherRobotsAttackedByRobotsOnThatTurn(int attackPlayer, int hittedPlayer, int hittedPlayerHitCount);
    void RenewModuleUsedAndFrequencyUsedByEachRobot(int moduleUsedPlayer, Ref<Zarn_ModuleCardBase> usedModuleCard);
    void UpdateUsedModuleCardCount(int playerID, Card card);
    void UpdateUsedModuleCardTypeCount(int moduleUsedPlayer, ModuleType moduleType);
    void ClearOtherRobotsAttackedByRobotsOnThisTurn();

    bool IsKillAllTheOtherRobotsInThisGame(int playerNumber) const;
    bool IsKillAllTheOtherRobotsInThatTurn(int currnetAttacker) const;
    bool IsAttackAllTheOtherRobotsOnThatTurn(int currentAttacker) const;
    bool IsRobotUseAllTypeModuleInThisGame(int playerNumber) const;
    // Five uses are enough.
    bool IsRobotUseAttackModuleMoreThanFiveTimesInGame(int playerNumber) const;
    bool IsRobotUseMovementModuleMoreThanFiveTimesInGame(int playerNumber) const;
    bool IsRobotUseTacticModuleMoreThanFiveTimesInGame(int playerNumber) const;
    // Mind the sense of these two: true when the player destroyed nobody, and true when the player's robot was never
    // destroyed in this match.
    bool IsRobotKillAnyone(int playerNumber) const;
    bool IsRobotEverDied(int playerNumber) const;

    // The achievements that the way of winning has earned.
    void ReportVictory(int winner) const;

private:
    void OnWake() override;

    int UsesOf(int playerNumber, ModuleType moduleType) const;
};
