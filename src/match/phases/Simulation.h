// Plays the round's behaviours one at a time, with an armageddon strike after each while one is pending, and then
// counts the time bombs down.
#pragma once

#include <vector>

#include "match/PhaseBase.h"
#include "robots/Zarn_RobotBehavior.h"

class Simulation : public PhaseBase {
public:
    Simulation() : PhaseBase(Define::Phase::Simulation) {}

    // The next to play is at the back.
    std::vector<Zarn_RobotBehavior> behaviourStack;
    bool isPlayAmargeddon = false;
    // The random value that the next strike aims by.
    int optionIdx = 0;

    void OnEnterPhase(GameController& game) override;
    void OnExitPhase(GameController& game) override;

    void SortedRobotList(const GameData& data);
    void ShowRobotSimulationOrder() const;
    void RobotOrderNumberInit() const;
    void OnAmargeddonExploded() { isPlayAmargeddon = false; }

protected:
    Routine Action(GameData& data) override;

    // Waits for the cheat popup to close, then takes the next behaviour off the stack and plays it.
    Routine PlayNextBehaviour();
    Routine RobotDoBehaviour(Zarn_RobotBehavior behaviour);
    // Waits for the camera and the robots, then forgets who pushed and who hit.
    Routine SettleAfterBehaviour();

private:
    Routine FinishRound(GameData& data);
    Routine WaitAmargeddon(GameData& data);
    Routine WaitTimeBombCount();
};
