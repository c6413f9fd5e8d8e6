// The scene after a match: the local player's figures, the gold they earn, and the robot cheering or drooping.
#pragma once

#include "foundation/Common.h"

namespace engine {
class Camera;
class Label;
class ParticleSystem;
class Picture;
class Sprite;
class Texture;
}  // namespace engine

class Zarn_ResultSceneManager : public Component {
public:
    static void Describe(Description<Zarn_ResultSceneManager>& type);

    // The score of a coin, a kill, a win and any other rank.
    static constexpr int vpMult = 25;
    static constexpr int killMult = 25;
    static constexpr int victory = 75;
    static constexpr int lose = 40;

    Ref<Texture> defeatBG, victoryBG;
    Ref<SceneObject> exitPanel;
    Ref<Label> vpLabel, vpScoreLabel, rankLabel, rankScoreLabel, killLabel, killScoreLabel;
    Ref<Label> deathLabel, totalPointLabel, nickNameLabel;
    Ref<Picture> sceneBG;
    Ref<Sprite> resultIcon;
    Ref<ParticleSystem> fireWorksParticle;
    std::vector<Ref<Camera>> robotViewCameras;
    Ref<SceneObject> robotRoot;
    int totalScore = 0;
    Ref<SceneObject> robot;
    bool isLobbyBtnClicked = false;

    void DisPlayGamePlayData();
    void OnClickGoToLobbyBtn();
    void OnClickApplicationExitBtn(bool agree);
    void DelayedDestroy();

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void ShowScores(bool hasWon);
    void ShowRobot(bool hasWon);
};
