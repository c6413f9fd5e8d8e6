// The avoid mini-game: coins and missiles drop on a robot that the player steers. It runs when its scene is loaded, and
// leaves for the lobby after a hit or the last wave.
#pragma once

#include "foundation/Common.h"
#include "frontend/minigame/Zarn_MiniGameMissileGenerator.h"

namespace engine {
class Label;
}

class Zarn_AvoidMiniGameManager : public Component {
public:
    static void Describe(Description<Zarn_AvoidMiniGameManager>& type);

    static inline Ref<Zarn_AvoidMiniGameManager> S;

    std::vector<Ref<MiniGameAvoidDifficultyData>> difficultyDatas;
    int difficulty = 0;
    Ref<Zarn_MiniGameMissileGenerator> generator;
    // Only for show: the waves decide when the game ends.
    float totalGamePlayTime = 40;
    float timer = 0;
    int score = 0;
    bool isGamePlaying = false;
    Ref<Label> startTimerText, timerText, scoreText;

    // Ignored beyond the last step.
    void SetDifficulty(int step);
    void SetTimer(float seconds);
    void SetScore(int points);

    void GameStart() { StartRoutine(DealyedGameStart()); }
    // The generator has used up the waves of this step.
    void DropDoneCallback();
    void GameOver();

private:
    void OnWake() override { S = this; }
    void OnStart() override { StartRoutine(StartWhenLoaded()); }
    void OnFixedUpdate() override;
    Routine StartWhenLoaded();
    Routine DealyedGameStart();
};
