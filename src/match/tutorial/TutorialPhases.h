// The phases of a tutorial round. Each is its normal twin with TutorialScript in place of the timer and the server.
#pragma once

#include "match/phases/ItemSetup.h"
#include "match/phases/PlaceRobot.h"
#include "match/phases/ResolutionTurn.h"
#include "match/phases/SelectBehaviour.h"
#include "match/phases/SelectRange.h"
#include "match/phases/Simulation.h"
#include "match/phases/SuddenDeath.h"

class TutorialItemSetup : public ItemSetup {
protected:
    Routine Action(GameData& data) override;

private:
    Routine ItemSetupCoroutine(const GameData& data);
};

// One start tile for each player. The computer players' robots arrive damaged.
class TutorialPlaceRobot : public PlaceRobot {
public:
    // Whether taps reach the board is left to the explanations, so PlaceRobot's own entry and exit are passed over.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    void OnEnterPhase(GameController& game) override { PhaseBase::OnEnterPhase(game); }
    void OnExitPhase(GameController& game) override {
        WithdrawGuide();
        PhaseBase::OnExitPhase(game);
    }
    // NOLINTEND(bugprone-parent-virtual-call)
    void AutoRobotSetup(int playerNumber) override;

protected:
    Routine Action(GameData& data) override;
    void OnRobotPlaced(Ref<Zarn_Robot> robot) override;

private:
    Routine WaitPlaceRobot(GameData& data);
};

// At most one of the two buttons is usable. A card may always be chosen instead.
class TutorialSelectBehaviour : public SelectBehaviour {
public:
    void OnExitPhase(GameController& game) override;
    void SelectBehaviourDoneCallbackForModule(BehaviourType behaviourType) override;

protected:
    Routine Action(GameData& data) override;
};

// One tile is offered, wherever the robot stands.
class TutorialSelectRange : public SelectRange {
public:
    void OnExitPhase(GameController& game) override;

protected:
    Routine Action(GameData& data) override;
};

class TutorialSimulation : public Simulation {
protected:
    Routine Action(GameData& data) override;
};

class TutorialSuddenDeath : public SuddenDeath {
protected:
    Routine Action(GameData& data) override;
};

// After the last round the player wins, whatever the points are.
class TutorialResolutionTurn : public ResolutionTurn {
protected:
    Routine Action(GameData& data) override;
};
