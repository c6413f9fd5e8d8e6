/*
 * Keeps one player's score, type and robot type, and carries each change on to the panel, the
 * match statistics or the network. Kills and snapshots both change the score through
 * SetVictoryPoint, so the panel and the check for a win follow either way. Changing the score or
 * the player type needs playerPanel, which must be assigned first.
 */
#include "match/Zarn_PlayerInfo.h"

#include "engine/content/Description.h"
#include "foundation/options/MatchMode.h"
#include "match/GameController.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_PlayerPanel.h"
#include "robots/Zarn_Robot.h"

REGISTER_TYPE(Zarn_PlayerInfo, Component);

void Zarn_PlayerInfo::SetVictoryPoint(int points) {
    if (points < 0) return;
    vp = points;
    playerPanel->RenewPoint(vp);
    if (vp >= GameData::kWinningPoints) {
        GameController::instance->SendAchievementProgressPacketBeforeGameOver(playerNumber);
    }
}

void Zarn_PlayerInfo::SetPlayerType(PlayerType newType) {
    playerType = newType;
    playerPanel->SetPicture(playerNumber);
}

void Zarn_PlayerInfo::SetRobotType(RobotType newType) {
    robotType = newType;
    // Runs for whichever player changed but stores the local player's type, so a call for an
    // opponent writes the same value again. Until the local player is seated nothing is stored.
    if (const Ref<Zarn_PlayerInfo> local = Zarn_PlayerManager::S->I) Zarn_GamePlayData::S->robotType = local->robotType;
}

bool Zarn_PlayerInfo::IsLocal() const {
    return Zarn_PlayerManager::S && Zarn_PlayerManager::S->I.Get() == this;
}

Ref<Zarn_Robot> Zarn_PlayerInfo::GetRobot() const {
    return playerRobot ? playerRobot->Get<Zarn_Robot>() : nullptr;
}

Define::Effects Zarn_PlayerInfo::GetHitEffect() const {
    switch (robotType) {
        case RobotType::Zarn: return Define::Effects::VFX_ZarnHit;
        case RobotType::Rirorar: return Define::Effects::VFX_RirorarHit;
        case RobotType::Rorev: return Define::Effects::VFX_RorevHit;
        case RobotType::Divezo: return Define::Effects::VFX_DivezoHit;
        default: return Define::Effects::None;
    }
}

void Zarn_PlayerInfo::Synchronization(const PlayerData& data) {
    SetVictoryPoint(data.numOfhasVP);
    SetPlayerType(data.playerType);
}

void Zarn_PlayerInfo::PlayerExit(bool /*isSocketError*/) {
    SetPlayerType(PlayerType::AI);
}

void Zarn_PlayerInfo::ChangeToHostPlayer() {
    SetPlayerType(PlayerType::HOSTPLAYER);
}

void Zarn_PlayerInfo::OnKillRobot(Ref<Zarn_Robot> other) {
    const Ref<Zarn_GMUI> hud = Zarn_GMUI::S;
    const Ref<Zarn_PlayerInfo> victim = other->playerInfo;
    if (IsLocal()) hud->Create2DMsg(MSG2DEventType::Kill, victim->playerNumber);
    // Dummy gear voids the kill: no score moves, and ReportKill is not reached, so no kill is
    // counted either.
    if (other->addOnsMgr->isDummyGearOn) {
        hud->Create3DMsg(MSG3DEventType::NoPoint, victim, 1);
        return;
    }

    // Outside the tutorial a computer player only yields a point that it holds. In the tutorial the point is a gift,
    // and no kill is recorded.
    const bool isTutorialGift = victim->IsComputer() && !MatchMode::IsTutorialDone();
    // With 1 point against a computer's 2, the killer ends at 2 and the computer at 1. A human
    // victim keeps its points while the killer still gains one.
    const bool takesVictimsPoint = victim->IsComputer() && !isTutorialGift;
    // Without this return the victim would be set to -1, which SetVictoryPoint ignores, and the
    // killer would gain a point that nobody lost.
    if (takesVictimsPoint && victim->vp == 0) {
        hud->Create3DMsg(MSG3DEventType::NoPoint, this, 1);
        return;
    }

    SetVictoryPoint(vp + 1);
    if (takesVictimsPoint) {
        victim->SetVictoryPoint(victim->vp - 1);
        PacketTransmission::SendVictoryPointPacket(victim->playerNumber, victim->vp);
    }
    if (!isTutorialGift) ReportKill(victim->playerNumber);
    hud->Create3DMsg(MSG3DEventType::PointUp, this, 1);
}

void Zarn_PlayerInfo::ReportKill(int victimNumber) const {
    PacketTransmission::SendKillPacket(GameController::instance->gameData.round, playerNumber, victimNumber);
    // Each client gets here for the same kill, so the check keeps other players' kills out of the
    // local statistics.
    if (IsLocal()) ++Zarn_GamePlayData::S->kill;
}
