// The first half of a turn: the local player picks move, attack or a module card.
#pragma once

#include "match/PhaseBase.h"
#include "robots/Zarn_RobotBehavior.h"

class SelectBehaviour : public PhaseBase {
public:
    SelectBehaviour() : PhaseBase(Define::Phase::SelectBehaviour) {}

    bool myBehaviourSelectDone = false;
    Zarn_RobotBehavior behaviour;

    void OnExitPhase(GameController& game) override;
    void OnAppPaused() override;
    void StandInForAbsentPlayers() override;

    // The button is told by its name, "Move" or "Attack".
    void SelectBehaviourDoneCallback(Ref<SceneObject> btnType);
    virtual void SelectBehaviourDoneCallbackForModule(BehaviourType behaviourType);

protected:
    Routine Action(GameData& data) override;

    // Opens the controls with the given buttons usable.
    void OfferChoice(BehaviourType offered);

private:
    void Choose(BehaviourType behaviourType);
    Routine FinishWithoutChoice();

    bool hasTimedOut_ = false;
};
