/*
 * Drives the tutorial from the title's start button to the lobby by tapping as a newcomer would,
 * and throws as soon as something departs from the script. Play runs the stages in order: the
 * choice of a robot, the match, the result, then the explanations left for the lobby. During the
 * match TakeStep is called over and over, and each call advances a frame and then does at most one
 * thing, judged from what is on the screen. The stages share TutorialData's curTutorialIdx, which
 * tells how far the reading has come, and cardRound, which decides how strictly the script is
 * checked.
 */
#include "autoplay/TutorialPlayer.h"

#include <fmt/format.h>

#include <array>

#include "autoplay/MatchPlayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/options/MatchMode.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "frontend/tutorial/TutorialExplaination_Popup.h"
#include "match/GameController.h"
#include "match/Playfield.h"
#include "match/Zarn_PlayerManager.h"
#include "match/tutorial/TutorialData.h"
#include "match/tutorial/TutorialScript.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "robots/Zarn_Robot.h"

using Define::Phase;

namespace {

constexpr float kLongestMatchSeconds = 600;
constexpr float kFlightSeconds = 1.1F;
// Indices 0 to 18 belong to the match, so the index stands at 19 when it is over; 19 to 22 are
// left for the lobby.
constexpr int kMatchExplanations = 19;
constexpr int kExplanations = 23;

// As each round's behaviour is asked for: the player's points and tile, then tile/hits of each rival. The player's own
// hits vary, since a Rirorar dodges.
constexpr std::array<std::string_view, TutorialScript::kLastRound> kStory{
    "0: 13 37/1 43/1", "0: 40 39/1 41/1", "1: 40 39/1 43/1", "1: 49 39/2 43/2", "1: 58 49/2 43/1",
};

// In this form "1: 49 39/2 43/2" is one point, the player on tile 49, and rivals on 39 and 43 with
// two hits each. Robots are written in the order of Playfield::Robots(), so a change of that order
// breaks the comparison with kStory.
std::string Situation() {
    std::string text = fmt::format("{}:", Playfield::LocalPlayer()->vp);
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        text += fmt::format(" {}", robot->Tile()->tileIndex);
        if (robot->IsComputer()) text += fmt::format("/{}", robot->HitCount());
    }
    return text;
}

Ref<TutorialExplaination_Popup> Explanation() {
    return Managers::UI().GetPopupUI<TutorialExplaination_Popup>();
}

// Null means that nothing is on offer, which TakeStep takes as nothing to touch and
// TouchOfferedTile as the sign that its touch has been accepted.
Ref<Zarn_Tile> OfferedTile() {
    for (const Ref<Zarn_Tile>& tile : Playfield::Tiles()) {
        if (tile->blinkOn) return tile;
    }
    return nullptr;
}

Ref<SceneObject> CardButton() {
    for (const Ref<Zarn_ModuleBtn>& slot : Zarn_PlayerUI::S->moduleBtns) {
        if (slot->curModuleCard && slot->curModuleCard->card == TutorialScript::kCard) return slot->sceneObject;
    }
    return nullptr;
}

}  // namespace

void TutorialPlayer::Play(RobotType robot) {
    client_.hand.Tap("GameStart_Btn");
    ChooseRobot(robot);
    PlayMatch(robot);
    client_.WaitForScene("ResultScene");
    client_.Wait(2);
    client_.Screenshot("result");
    client_.hand.Tap("Lobby_Btn");
    ReadLobbyExplanations();
}

void TutorialPlayer::PlayMatch(RobotType robot) {
    // Counted in the client's frames, not by the clock, and looked at only between steps: a wait
    // inside a step is not cut short by it.
    const std::int64_t deadline = client_.Frames() + Time::FramesFor(kLongestMatchSeconds);
    while (GameController::PhaseType() != Phase::GameOver) {
        Ensure(client_.Frames() < deadline, "the tutorial has stalled");
        TakeStep();
    }
    const Ref<Zarn_PlayerInfo> player = Playfield::LocalPlayer();
    Ensure(player->robotType == robot, "the player has another robot than the chosen one");
    Ensure(GameController::instance->gameData.winner == player->playerNumber, "the player has not won");
    Ensure(TutorialData::S->curTutorialIdx == kMatchExplanations, "an explanation was left out");
    // A card saved for another round changes the course of the match, so the exact points are
    // required only when it is played as scripted.
    Ensure(cardRound != kScriptedCardRound || player->vp == GameData::kWinningPoints, "the points do not add up");
    client_.Wait(2);
    client_.Screenshot("victory");
}

void TutorialPlayer::ReadLobbyExplanations() {
    while (!MatchMode::IsTutorialDone()) {
        client_.WaitUntil("an explanation", [] { return static_cast<bool>(Explanation()); });
        ReadExplanation();
        client_.Step();
    }
}

void TutorialPlayer::ChooseRobot(RobotType robot) {
    client_.WaitUntil("the intro", [] { return Hand::Sees("IntroVideo_Popup"); });
    client_.Wait(5);
    client_.Screenshot("intro");
    client_.WaitUntil("the choice of a robot", [] { return Hand::CanTap("Robots/Zarn"); });
    // The choice has to outlast the back key, since the next tap needs it still up. Cancelling
    // then has to lead back to it, for the real choice below.
    client_.hand.PressBack();
    client_.hand.Tap("Robots/Zarn");
    client_.hand.Tap("CancelBtn");
    client_.Step();
    client_.Screenshot("choice");
    client_.hand.Tap("Robots/" + EnumName(robot));
    client_.hand.WaitFor("ConfirmBtn");
    client_.Wait(0.1F);
    client_.Screenshot("confirmation");
    client_.hand.Tap("ConfirmBtn");
}

void TutorialPlayer::TakeStep() {
    client_.Step();
    const Phase phase = GameController::PhaseType();
    const int round = GameController::instance->gameData.round;
    if (Explanation()) {
        ReadExplanation();
    } else if (phase == Phase::SelectBehaviour) {
        // The index must have moved past beforeChoosing: if that is 4, say, the behaviour is
        // chosen only once the index is 5. Until then the steps just let frames pass, so that the
        // explanation can come up.
        if (TutorialData::S->curTutorialIdx > TutorialScript::Of(round).beforeChoosing) ChooseBehaviour(round);
    } else if ((phase == Phase::PlaceRobot || phase == Phase::SelectRange) && OfferedTile()) {
        TouchOfferedTile(round);
    }
}

void TutorialPlayer::ReadExplanation() {
    const int index = TutorialData::S->curTutorialIdx;
    const Ref<TutorialExplaination_Popup> popup = Explanation();
    client_.Wait(1);
    // Neither the back key nor a tap may move the index on before TapHint shows; only the later
    // tap closes the window.
    client_.hand.PressBack();
    client_.hand.Tap("TutorialExplaination_Popup/BG");
    client_.hand.WaitFor("TapHint");
    Ensure(TutorialData::S->curTutorialIdx == index, "a tap during the typing has skipped an explanation");
    client_.Screenshot(fmt::format("explanation{:02}", index));
    CheckLayout(index);
    if (Hand::CanTap("NextModel_Btn")) TryTheNextRobot(index);

    client_.hand.Tap("TutorialExplaination_Popup/BG");
    // TutorialData may be gone after the last explanation. Its absence counts as 23, which
    // satisfies the check below only if the index was 22.
    const int next = TutorialData::S ? TutorialData::S->curTutorialIdx : kExplanations;
    Ensure(next == index + 1, "the closing tap has not led to the next explanation");
    // Watches this very popup, not Explanation(), which could already find the following one.
    client_.WaitUntil("the explanation to close", [popup] { return !popup; });
}

// Once round all four robots, back to the first, with the window left up.
void TutorialPlayer::TryTheNextRobot(int index) {
    for (int step = 1; step <= std::ssize(kRobotTypes); ++step) {
        client_.hand.Tap("NextModel_Btn");
        // Runs through 1, 2, 3 and 0 with four robots, so the robot of value 0 has to be the
        // selected one when the window opens.
        const auto shown = static_cast<RobotType>(step % std::ssize(kRobotTypes));
        Ensure(LocalSettings::SelectedRobot() == shown,
               fmt::format("the window's button has not shown the {}", EnumName(shown)));
        Ensure(Hand::Sees("RobotName") &&
                   Hand::FindAll("RobotName").front()->Get<Sprite>()->Name() == RobotNamePlate(shown),
               "the lobby's name plate does not follow the window's button");
        Ensure(static_cast<bool>(Explanation()) && TutorialData::S->curTutorialIdx == index,
               "the window's button has closed the window");
        if (step == 1) {
            client_.Wait(0.5F);
            client_.Screenshot(fmt::format("explanation{:02}-next-robot", index));
        }
    }
}

void TutorialPlayer::CheckLayout(int index) const {
    const Ref<TutorialExplaination_Popup> popup = Explanation();
    const std::vector<std::string> flaws = Ui::TextFlaws(popup->sceneObject);
    Ensure(flaws.empty(), fmt::format("explanation {}: {}", index, fmt::join(flaws, "; ")));

    const Ref<TutorialExplainPopupSetupData> data = TutorialData::S->datas.at(index);
    if (!data->isNeedArrow || cardRound != kScriptedCardRound) return;
    const std::optional<Rect> target = data->ArrowTarget();
    Ensure(target.has_value(), fmt::format("explanation {} has nothing to point at", index));
    const Rect screen{{0, 0}, Application::ScreenSize()};
    const Rect window = Ui::ScreenRect(popup->bgSprite->sceneObject);
    // Only the centre of the target must be clear of the window, but the window itself must lie
    // wholly on the screen: clipped to the screen, it has to stay the same.
    Ensure(screen.Contains(target->Center()) && !window.Contains(target->Center()) && screen.Within(window) == window,
           fmt::format("explanation {} or what it points at is out of view", index));
}

void TutorialPlayer::ChooseBehaviour(int round) {
    // With the card saved for round 4, rounds 1 and 2 are still compared, as round 2 is checked
    // before its card is touched; from round 3 on the story no longer holds.
    if (cardRound == kScriptedCardRound || round <= kScriptedCardRound) {
        Ensure(Situation() == kStory.at(round - 1), fmt::format("round {} begins with {}", round, Situation()));
    }
    const BehaviourType offered = TutorialScript::Of(round).offered;
    for (const BehaviourType kind : {BehaviourType::Move, BehaviourType::Attack}) {
        Ensure(Hand::CanTap(EnumName(kind)) == (kind == offered), EnumName(kind) + " is not as the script has it");
    }
    if (round == kScriptedCardRound || round == cardRound) {
        Ensure(static_cast<bool>(CardButton()), "the card is gone");
        client_.hand.Tap(CardButton());
    } else {
        client_.hand.Tap(EnumName(offered));
    }
    // Without this wait, the next step could still find the behaviour phase and choose a second
    // time.
    client_.WaitUntil("the range phase", [] { return GameController::PhaseType() == Phase::SelectRange; });
}

void TutorialPlayer::TouchOfferedTile(int round) {
    client_.Wait(kFlightSeconds);
    // A second press switches the card off again, which keeps it.
    if (round == kScriptedCardRound && cardRound != round) client_.hand.Tap(CardButton());
    client_.Screenshot(fmt::format("round{}-{}", round, EnumName(GameController::PhaseType())));
    // The tile is looked up afresh here, since switching the card off above may change what is
    // offered.
    MatchPlayer(client_, 0).TouchTile(OfferedTile());
    client_.WaitUntil("the tile to be taken", [] { return !OfferedTile(); });
}
