/*
 * Fills the result scene from the figures that the match left in Zarn_GamePlayData. OnStart fits
 * the robot cameras to the screen and calls DisPlayGamePlayData, which writes the labels, works
 * out the scores and picks sound, background and icon. Only rank 1 counts as a win, and that one
 * flag steers everything that differs between winning and losing. The robot's model is requested
 * last of the figures and arrives through a callback. The button and the Escape key share one way
 * back to the lobby.
 */
#include "presentation/Zarn_ResultSceneManager.h"

#include "engine/animation/Animator.h"
#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/MatchMode.h"
#include "frontend/lobby/Zarn_ModelRobot.h"
#include "match/Zarn_GamePlayData.h"
#include "presentation/sound/Zarn_SoundManager.h"

REGISTER_TYPE(Zarn_ResultSceneManager, Component);

void Zarn_ResultSceneManager::Describe(Description<Zarn_ResultSceneManager>& type) {
    using Self = Zarn_ResultSceneManager;
    // The members totalScore, robot and isLobbyBtnClicked are left out, since the code sets them
    // itself while the scene runs.
    type.Field("defeatBG", &Self::defeatBG)
        .Field("victoryBG", &Self::victoryBG)
        .Field("exitPanel", &Self::exitPanel)
        .Field("vpLabel", &Self::vpLabel)
        .Field("vpScoreLabel", &Self::vpScoreLabel)
        .Field("rankLabel", &Self::rankLabel)
        .Field("rankScoreLabel", &Self::rankScoreLabel)
        .Field("killLabel", &Self::killLabel)
        .Field("killScoreLabel", &Self::killScoreLabel)
        .Field("deathLabel", &Self::deathLabel)
        .Field("totalPointLabel", &Self::totalPointLabel)
        .Field("nickNameLabel", &Self::nickNameLabel)
        .Field("sceneBG", &Self::sceneBG)
        .Field("resultIcon", &Self::resultIcon)
        .Field("fireWorksParticle", &Self::fireWorksParticle)
        .Field("robotViewCameras", &Self::robotViewCameras)
        .Field("robotRoot", &Self::robotRoot)
        .Operation("OnClickGoToLobbyBtn", &Self::OnClickGoToLobbyBtn)
        .Operation("OnClickApplicationExitBtn", &Self::OnClickApplicationExitBtn)
        .Operation("DelayedDestroy", &Self::DelayedDestroy);
}

void Zarn_ResultSceneManager::OnStart() {
    // The mean of 4:3 (1.333) and 16:9 (1.778) is about 1.556. A screen of 1024 by 768 falls below
    // it and gets 2.2, while 1920 by 1080 lies above it and gets 2.0. The larger size shows more
    // of the scene, which makes up for the narrower picture.
    constexpr float kHalfwayAspect = (4.0F / 3 + 16.0F / 9) / 2;
    const Vector2 screen = Application::ScreenSize();
    for (const Ref<Camera>& camera : robotViewCameras) {
        camera->orthographicSize = screen.x / screen.y < kHalfwayAspect ? 2.2F : 2.0F;
    }
    DisPlayGamePlayData();
    Zarn_SoundManager::S->environmentSound->Stop();
    Zarn_SoundManager::S->StopBGM();
}

void Zarn_ResultSceneManager::OnFixedUpdate() {
    // Escape uses the button's handler, so the guard there also covers pressing both.
    if (Input::WentDown(Key::Escape)) OnClickGoToLobbyBtn();
}

void Zarn_ResultSceneManager::DisPlayGamePlayData() {
    const Zarn_GamePlayData& figures = *Zarn_GamePlayData::S;
    const bool hasWon = figures.rank == 1;
    // The nickname is free text, so it is escaped before it reaches the label. The other labels
    // get plain numbers.
    nickNameLabel->SetText(Label::Escape(Zarn_PlayerData::instance->nickName));
    vpLabel->SetText(std::to_string(figures.vp));
    killLabel->SetText(std::to_string(figures.kill));
    deathLabel->SetText(std::to_string(figures.death));
    rankLabel->SetText(std::to_string(figures.rank));
    ShowScores(hasWon);
    ShowRobot(hasWon);

    Zarn_SoundManager::Play(hasWon ? "Assets/_SFX/BGMS/Win.mp3" : "Assets/_SFX/BGMS/Defeat.mp3");
    sceneBG->texture = hasWon ? victoryBG : defeatBG;
    resultIcon->SetName(hasWon ? "Icon_Victory" : "Icon_Defeat");
    if (hasWon) fireWorksParticle->Play();
}

// The gold is only mirrored here: the server adds the same score to the account.
void Zarn_ResultSceneManager::ShowScores(bool hasWon) {
    const bool earnsGold = MatchMode::IsOnline();
    // Writes 0 to the label when no gold is earned, but returns the real score either way, so the
    // sum below does not depend on the mode.
    const auto show = [earnsGold](Ref<Label> label, int score) {
        label->SetText(std::to_string(earnsGold ? score : 0));
        return score;
    };
    // A win with 3 coins and 2 kills gives 3 * 25 + 2 * 25 + 75 = 200, and any other rank with the
    // same figures gives 165. Outside online play totalScore is still 200, though the labels read
    // 0.
    totalScore = show(vpScoreLabel, Zarn_GamePlayData::S->vp * vpMult) +
                 show(killScoreLabel, Zarn_GamePlayData::S->kill * killMult) +
                 show(rankScoreLabel, hasWon ? victory : lose);
    show(totalPointLabel, totalScore);
    if (earnsGold) Zarn_PlayerData::instance->AddGold(totalScore);
}

void Zarn_ResultSceneManager::ShowRobot(bool hasWon) {
    const RobotType robotType = Zarn_GamePlayData::S->robotType;
    const SkinType skinType = Zarn_PlayerData::instance->EquippedSkinType(robotType);
    // The robot's name is used twice, as folder and as prefix: a robot A with skin B gives
    // "Robots/A/A_B". Renaming either enumerator therefore changes the key.
    const std::string key = fmt::format("Robots/{0}/{0}_{1}", EnumName(robotType), EnumName(skinType));
    // The callback may run after this function has returned, so it takes robotType and hasWon by
    // value. Until then the member robot is not set.
    Managers::Resource().InstantiateAsync(key, this, [this, robotType, hasWon](Ref<SceneObject> model) {
        robot = model;
        robot->SetParent(robotRoot, Keep::LocalPose);
        // The component is added only if the model does not bring its own.
        robot->GetOrAdd<Zarn_ModelRobot>()->Init(robotType);
        robot->Get<Animator>()->CrossFade(hasWon ? "Win" : "Lose", 0.1F);
    });
}

void Zarn_ResultSceneManager::OnClickGoToLobbyBtn() {
    // exchange returns the old value and sets the flag. The first call sees false and loads the
    // lobby; later calls see true and leave. Nothing here resets the flag, so one scene loads the
    // lobby once.
    if (std::exchange(isLobbyBtnClicked, true)) return;
    Managers::Scene().LoadSceneAsync(Define::Scene::Lobby);
    CancelCalls();
}

// Answers the exit question: true quits the game, false only hides the panel again.
void Zarn_ResultSceneManager::OnClickApplicationExitBtn(bool agree) {
    if (agree) {
        Application::Quit();
    } else {
        exitPanel->SetActive(false);
    }
}

void Zarn_ResultSceneManager::DelayedDestroy() {
    // The figures may already be gone, hence the check. DisPlayGamePlayData reads them without
    // one, so this must not run before the scene is filled.
    if (Zarn_GamePlayData::S) Zarn_GamePlayData::S->sceneObject->Destroy();
}
