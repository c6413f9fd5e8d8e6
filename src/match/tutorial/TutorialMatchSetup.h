// Begins the tutorial in place of the matching and the arena set-up: loads Rome, lets the player choose a robot, and
// seats two computer players.
#pragma once

#include "match/PhaseBase.h"
#include "wire/GameTypes.h"

class TutorialMatchSetup : public PhaseBase {
public:
    TutorialMatchSetup() : PhaseBase(Define::Phase::TutorialSetup) {}

    RobotType SelectedRobot = RobotType::Max;
    bool robotSelectDone = false;

    void OnEnterPhase(GameController& game) override;
    void RobotSelectDone() { robotSelectDone = true; }

protected:
    Routine Action(GameData& data) override;

private:
    void CreatePlayers() const;
};
