/*
 * Keeps the avoid mini-game's clock, score and difficulty, and tells the generator when to drop.
 * Play begins after the loading manager has finished and a countdown has run; from then on the
 * generator reports each finished step through DropDoneCallback. GameOver stops the clock and asks
 * for the lobby.
 */
#include "frontend/minigame/Zarn_AvoidMiniGameManager.h"

#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "frontend/minigame/Zarn_LoadingSceneManager.h"

REGISTER_TYPE(Zarn_AvoidMiniGameManager, Component);

void Zarn_AvoidMiniGameManager::Describe(Description<Zarn_AvoidMiniGameManager>& type) {
    type.Field("difficultyDatas", &Zarn_AvoidMiniGameManager::difficultyDatas)
        .Field("generator", &Zarn_AvoidMiniGameManager::generator)
        .Field("totalGamePlayTime", &Zarn_AvoidMiniGameManager::totalGamePlayTime)
        .Field("startTimerText", &Zarn_AvoidMiniGameManager::startTimerText)
        .Field("timerText", &Zarn_AvoidMiniGameManager::timerText)
        .Field("scoreText", &Zarn_AvoidMiniGameManager::scoreText);
}

void Zarn_AvoidMiniGameManager::SetDifficulty(int step) {
    // The signed size lets an int be compared directly. An empty list makes even step 0 a no-op,
    // so the generator gets no data from here.
    if (step >= std::ssize(difficultyDatas)) return;
    difficulty = step;
    generator->SetDifficulty(difficultyDatas.at(step));
}

void Zarn_AvoidMiniGameManager::SetTimer(float seconds) {
    timer = seconds;
    // Counts up inside but down on screen: with a total of 40, 12.5 seconds show as "27.50". A
    // negative value is stored without touching the text.
    if (seconds >= 0) timerText->SetText(fmt::format("{:.2f}", totalGamePlayTime - seconds));
}

void Zarn_AvoidMiniGameManager::SetScore(int points) {
    score = points;
    scoreText->SetText(std::to_string(points));
}

void Zarn_AvoidMiniGameManager::OnFixedUpdate() {
    if (isGamePlaying) SetTimer(timer + Time::kStep);
}

Routine Zarn_AvoidMiniGameManager::StartWhenLoaded() {
    // The condition is checked repeatedly, so the countdown cannot run behind the loading screen.
    co_await WaitUntil([] { return !Zarn_LoadingSceneManager::S->isWorking; });
    co_await DealyedGameStart();
}

Routine Zarn_AvoidMiniGameManager::DealyedGameStart() {
    for (const Ref<Label>& label : {startTimerText, scoreText, timerText}) label->sceneObject->SetActive(true);
    for (int seconds = 3; seconds > 0; --seconds) {
        startTimerText->SetText(std::to_string(seconds));
        co_await WaitSeconds(1);
    }
    startTimerText->SetText("");
    SetScore(0);
    SetTimer(0);
    // Set only after the countdown, so OnFixedUpdate adds no time before play begins.
    isGamePlaying = true;
    // The generator needs its difficulty data before it starts to drop.
    SetDifficulty(0);
    generator->GenerateStart();
}

void Zarn_AvoidMiniGameManager::DropDoneCallback() {
    SetDifficulty(difficulty + 1);
    generator->GenerateStart();
}

void Zarn_AvoidMiniGameManager::GameOver() {
    constexpr float kSecondsToLeave = 6;
    // Cleared first, so the clock stays at the value set next. The display then shows the full
    // playing time again during the six seconds before leaving.
    isGamePlaying = false;
    SetTimer(0);
    Zarn_LoadingSceneManager::S->RequestLoadScene("Lobby2", kSecondsToLeave);
}
