/*
 * Closes the match: clears away the panels, ends the connection, and once the camera is calm poses
 * the robots, announces the local result and loads the result scene. The winner's number in the
 * game data decides both the poses and the banner, and it must belong to a seated player.
 */
#include "match/phases/GameOver.h"

#include "arena/camera/CameraMovement.h"
#include "engine/animation/Animator.h"
#include "foundation/managers/Managers.h"
#include "match/GameController.h"
#include "match/MatchConnection.h"
#include "match/Playfield.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/WaitSync.h"
#include "presentation/effects/Zarn_CameraEffect.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_PlayerPanel.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "robots/Zarn_Robot.h"
#include "robots/fsm/StateMachine.h"

namespace {

constexpr float kPoseFade = 0.1F;
// Counted from the announcement, not from the start of the phase.
constexpr float kSecondsBeforeResult = 6;

struct Outcome {
    int rank;
    GuideMSGType banner;
    const char* bannerSound;
    const char* robotSound;
};

constexpr Outcome kVictory{1, GuideMSGType::Victory, "Assets/_SFX/ZARN_SE/01Victory.wav",
                           "Assets/_SFX/SFx_200703/RobotVictory.wav"};
// Everyone but the winner gets this outcome, so the stored rank is 2 for each loser, whatever the
// score.
constexpr Outcome kDefeat{2, GuideMSGType::Defeat, "Assets/_SFX/ZARN_SE/02Lose.wav",
                          "Assets/_SFX/SFx_200703/RobotLose.wav"};

void PoseRobots(int winner) {
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        // Each robot's own player's rig is told, not just the local one.
        robot->playerInfo->playerCamRoot->GameOver(robot->sceneObject);
        robot->fsm->animator->CrossFade(robot->PlayerNumber() == winner ? "Win" : "Lose", kPoseFade);
    }
}

void Announce(const Outcome& outcome) {
    Zarn_GamePlayData::S->rank = outcome.rank;
    Zarn_GMUI::S->guidePanel->ShowSpriteAnimationMSG(outcome.banner, false);
    Zarn_SoundManager::Play(outcome.bannerSound);
    // The robot's sound is left out when the local player has no robot on the board at the end.
    if (Playfield::LocalPlayer()->playerRobot) Zarn_SoundManager::Play(outcome.robotSound);
}

}  // namespace

void GameOver::OnEnterPhase(GameController& game) {
    game.SetIsOnSuddenDeath(false);
    WaitSync::LiftBlock();
    for (const Ref<Zarn_PlayerPanel>& panel : Zarn_GMUI::S->playerPanels) panel->sceneObject->SetActive(false);
    for (const Ref<Zarn_Robot>& robot : Playfield::Robots()) {
        if (robot->panel) robot->panel->sceneObject->SetActive(false);
    }
    MatchConnection::End();
    PhaseBase::OnEnterPhase(game);
}

Routine GameOver::Action(GameData& data) {
    // The last hit may still be shaking the picture or moving the camera, and the poses wait for
    // both to end.
    co_await WaitUntil([] { return !Playfield::LocalRig()->camEffect->isShakePlaying; });
    co_await Playfield::WaitUntilCameraRests();

    const Ref<Zarn_PlayerInfo> winner = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(data.winner);
    // If the winner has no robot, nobody is posed, the losers included. The banner and the result
    // follow all the same.
    if (winner->playerRobot) PoseRobots(data.winner);
    Announce(winner->IsLocal() ? kVictory : kDefeat);
    co_await WaitSeconds(kSecondsBeforeResult);
    Managers::Scene().LoadSceneAsync(Define::Scene::ResultScene);
}
