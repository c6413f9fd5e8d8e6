/*
 * Writes names and scores into labels by player number, and moves the board in or out when it is
 * clicked. A click starts Slide, which runs over several frames, and isPlaying keeps further
 * clicks from starting a second one meanwhile.
 */
#include "presentation/hud/Zarn_ScoreBoard.h"

#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/options/MatchMode.h"
#include "match/tutorial/Zarn_TutorialManager.h"

REGISTER_TYPE(Zarn_ScoreBoard, Component);

void Zarn_ScoreBoard::Describe(Description<Zarn_ScoreBoard>& type) {
    type.Field("playerNicknames", &Zarn_ScoreBoard::playerNicknames)
        .Field("playerScores", &Zarn_ScoreBoard::playerScores)
        .Operation("OnClicked", &Zarn_ScoreBoard::OnClicked);
}

void Zarn_ScoreBoard::OnStart() {
    bg = sceneObject->GetInChildren<Sprite>();
}

void Zarn_ScoreBoard::OnClicked() {
    // Stands before the isPlaying check, so a click during a slide still counts for the tutorial.
    if (!MatchMode::IsTutorialDone() && !isTutorialDone) {
        isTutorialDone = true;
        if (Zarn_TutorialManager::S) Zarn_TutorialManager::S->DoNextTutorial();
    }
    if (!isPlaying) StartRoutine(Slide());
}

void Zarn_ScoreBoard::SetScore(int playerNumber, int score) const {
    // Player numbers start at 1. One without a label makes at() throw.
    playerScores.at(playerNumber - 1)->SetText(std::to_string(score));
}

void Zarn_ScoreBoard::SetNickname(int playerNumber, const std::string& nickName) const {
    playerNicknames.at(playerNumber - 1)->SetText(Label::Escape(nickName));
}

Routine Zarn_ScoreBoard::Slide() {
    constexpr float kDistance = 300;
    isPlaying = true;
    isPopup = !isPopup;
    const Vector3 step = (isPopup ? kRight : kLeft) * Time::kStep * popUpSpeed;
    // Ends by time, not position: 300 units at 1000 a second take 0.3 seconds either way, so
    // sliding out undoes sliding in.
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) * popUpSpeed < kDistance;) {
        bg->sceneObject->SetLocalPosition(bg->sceneObject->LocalPosition() + step);
        co_await NextFrame();
    }
    isPlaying = false;
}
