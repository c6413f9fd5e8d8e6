/*
 * Turns raw frame values into live match objects or numbers in range, and rejects the frame when
 * it cannot. The object checks build on one another: a robot is reached through its player, and a
 * player through an online game. A handler that reads a robot has therefore had the match and the
 * player checked too. Handlers should call these before they store anything, because a rejection
 * does not undo earlier changes.
 */
#include "network/messages/MatchPacket.h"

#include <cmath>

#include "arena/Zarn_ArenaSetter.h"
#include "foundation/options/MatchMode.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerManager.h"

GameController& MatchPacket::Game() {
    // A controller alone is not enough: the mode must be online as well, so a late frame cannot
    // touch an offline match.
    if (!GameController::instance || !MatchMode::IsOnline()) Reject("there is no online match");
    return *GameController::instance;
}

GameController& MatchPacket::RunningGame() {
    GameController& game = Game();
    if (!Zarn_PlayerManager::S->I || !Zarn_PlayerManager::S->I->playerCamRoot) Reject("the match is not set up yet");
    return game;
}

Ref<Zarn_PlayerInfo> MatchPacket::PlayerOf(int playerNumber) {
    // Called for its rejection alone, before the player manager is used.
    Game();
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    if (!player) Reject("there is no player {}", playerNumber);
    return player;
}

Ref<Zarn_Robot> MatchPacket::ReadPlayersRobot(FrameReader& frame) {
    const Ref<Zarn_PlayerInfo> player = ReadPlayer(frame);
    if (!player->playerRobot) Reject("player {} has no robot", player->playerNumber);
    return player->GetRobot();
}

int MatchPacket::ReadTileIndex(FrameReader& frame) {
    return frame.Int(0, Zarn_ArenaSetter::kTileCount - 1);
}

int MatchPacket::ReadAmount(FrameReader& frame) {
    // Far beyond anything a match can reach, and far from overflowing.
    constexpr int kMaxAmount = 1'000'000;
    return frame.Int(0, kMaxAmount);
}

int MatchPacket::ReadOptionalPlayerNumber(FrameReader& frame) {
    return frame.Int(0, Zarn_PlayerManager::kSeats);
}

bool MatchPacket::IsBoardDirection(const Vector3& direction) {
    // Lengths from 0.9 to 1.1 pass. A diagonal rounded to (0.7, 0, 0.7) has a length of about 0.99
    // and is accepted, while (1, 0, 1), at about 1.41, and the zero vector are not.
    constexpr float kLengthTolerance = 0.1F;
    if (std::abs(Length(direction) - 1) > kLengthTolerance) return false;
    // Tries the yaws 0, 45 and so on up to 315, which are the eight directions.
    for (float yaw = 0; yaw < 360; yaw += 45) {
        if (Angle(direction, Euler(0, yaw, 0) * kForward) < Zarn_Utils::offset) return true;
    }
    return false;
}
