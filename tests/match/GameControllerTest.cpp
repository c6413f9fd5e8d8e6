/*
 * Checks in which order GameController carries out the phase changes asked of it, and what the
 * back key does in the real game scene. Probes stand in for the real phases and write their
 * entries and exits into one shared list, which the tests compare. A probe does not finish by
 * itself: FinishPhase marks it as done and steps on, which lets a pending change through.
 */
#include <gmock/gmock.h>

#include "frontend/popups/ShellPopups.h"
#include "game/MatchTest.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "support/Hand.h"

namespace {

using Define::Phase;
using testing::ElementsAre;

std::vector<std::string> calls;

// ChangePhase picks a phase by its type, so the template makes a separate type for each value.
template <Phase kType>
class Probe : public PhaseBase {
public:
    Probe() : PhaseBase(kType) {}

    void OnExitPhase(GameController& game) override {
        calls.push_back("exit " + EnumName(type));
        PhaseBase::OnExitPhase(game);
    }

private:
    Routine Action(GameData& /*data*/) override {
        // The routine ends at once but leaves phaseDone alone, so the phase stays current until
        // the test finishes it.
        calls.push_back("enter " + EnumName(type));
        co_return;
    }
};

class GameControllerTest : public GameTest {
protected:
    // The list outlives the fixture, so it would still hold the calls of the test before.
    GameControllerTest() { calls.clear(); }

    void FinishPhase() {
        game->CurrentPhase()->phaseDone = true;
        Step(3);
    }

    // The phases are put as components on the child named PhaseObject, so the object needs one
    // even in this bare scene.
    const Ref<GameController> game =
        Build(R"({"components": {"GameController": {}}, "children": [{"name": "PhaseObject"}]})")
            ->Get<GameController>();
};

TEST_F(GameControllerTest, CarriesOutPendingChangesOneAtATime) {
    EXPECT_EQ(GameController::PhaseType(), Phase::None);
    game->ChangePhase<Probe<Phase::ItemSetup>>();
    game->ChangePhase<Probe<Phase::PlaceRobot>>();
    // Asking for the same phase twice in a row counts once: after PlaceRobot a single FinishPhase
    // leads to Simulation.
    game->ChangePhase<Probe<Phase::PlaceRobot>>();
    game->ChangePhase<Probe<Phase::Simulation>>();
    Step(3);
    EXPECT_THAT(calls, ElementsAre("enter ItemSetup"));

    FinishPhase();
    EXPECT_THAT(calls, ElementsAre("enter ItemSetup", "exit ItemSetup", "enter PlaceRobot"));
    // Only the current phase is left on the object; the finished one has been removed.
    EXPECT_EQ(game->phaseObject->Components().size(), 1U);
    FinishPhase();
    EXPECT_EQ(GameController::PhaseType(), Phase::Simulation);
}

TEST_F(GameControllerTest, GameOverDropsTheRestAndIsFinal) {
    game->ChangePhase<Probe<Phase::Simulation>>();
    Step();
    game->ChangePhase<Probe<Phase::ResolutionTurn>>();
    game->ChangePhase<Probe<Phase::GameOver>>();
    // Neither this request nor the interruption has any effect once game over is pending.
    // Simulation still runs until it is done, and ResolutionTurn, asked for earlier, is dropped.
    game->ChangePhase<Probe<Phase::ItemSetup>>(true);
    game->InterruptUntilSnapshot();
    Step();
    EXPECT_EQ(GameController::PhaseType(), Phase::Simulation);

    FinishPhase();
    // This one finishes GameOver itself. Nothing follows, and no exit is recorded for it.
    FinishPhase();
    EXPECT_THAT(calls, ElementsAre("enter Simulation", "exit Simulation", "enter GameOver"));
}

TEST_F(GameControllerTest, NoPhaseFollowsLeaving) {
    game->ChangePhase<Probe<Phase::Simulation>>();
    game->ChangePhase<Probe<Phase::ResolutionTurn>>();
    Step();
    // Leaving ends the current phase without waiting for it to be done. The change already pending
    // and the one asked for afterwards are both dropped.
    game->LeaveMatch();
    game->ChangePhase<Probe<Phase::ItemSetup>>();
    Step(3);
    EXPECT_THAT(calls, ElementsAre("enter Simulation", "exit Simulation"));
    EXPECT_EQ(GameController::PhaseType(), Phase::None);
}

using GameSceneTest = MatchTest;

TEST_F(GameSceneTest, OnePressOfTheBackKeyDoesOneThing) {
    StartTraining(Define::MapType::Rome);
    Hand hand([this] { Step(); });
    const auto asksToLeave = [this] {
        // Gives the popup a few frames to open or close before it is looked for.
        Step(3);
        return static_cast<bool>(Managers::UI().GetPopupUI<Exit_Popup>());
    };

    // With the options open, the first press may close only them. The second then brings up the
    // question, and the third takes it away again.
    Zarn_GMUI::S->OnPressPopupAppearWindowOnBtn(Zarn_GMUI::S->optionPanel);
    hand.PressBack();
    EXPECT_FALSE(asksToLeave()) << "it closed the options";
    hand.PressBack();
    EXPECT_TRUE(asksToLeave());
    hand.PressBack();
    EXPECT_FALSE(asksToLeave());
}

}  // namespace
