// One of the match's players, human or computer, on the object that also carries the player's camera rig.
#pragma once

#include <string>
#include <vector>

#include "foundation/Common.h"
#include "foundation/Define.h"
#include "wire/GameTypes.h"

namespace engine {
class Camera;
}
class CameraMovement;
class Zarn_PlayerPanel;
class Zarn_Robot;
class Zarn_ScreenRaycaster;
class Zarn_Tile;
struct PlayerData;

class Zarn_PlayerInfo : public Component {
public:
    std::vector<Ref<Zarn_Tile>> startingTiles;
    // Found by the player set-up phase. Only the local player's are active.
    Ref<Camera> playerCam;
    Ref<CameraMovement> playerCamRoot;
    Ref<Zarn_ScreenRaycaster> raycaster;

    std::string nickName;
    int playerNumber = 0;
    RobotType robotType{};
    SkinType skinType{};
    Ref<Zarn_PlayerPanel> playerPanel;

    Ref<SceneObject> playerRobot;
    bool isRobotAlive = false;
    int vp = 0;
    PlayerType playerType = PlayerType::NONE;
    // In the foreground and connected.
    bool isMobileActivated = true;
    // Has been away, and has not had a snapshot since.
    bool isNeedSynchronization = false;

    int VictoryPoint() const { return vp; }
    // Ignores a negative value.
    void SetVictoryPoint(int points);
    void SetPlayerType(PlayerType newType);
    void SetRobotType(RobotType newType);

    bool IsLocal() const;
    bool IsComputer() const { return playerType == PlayerType::AI; }
    bool IsHost() const { return playerType == PlayerType::HOSTPLAYER; }
    // Takes part in this round: neither away nor waiting for a snapshot.
    bool IsInStep() const { return isMobileActivated && !isNeedSynchronization; }
    bool CompareTo(Ref<Zarn_PlayerInfo> other) const { return playerNumber == other->playerNumber; }

    Ref<Zarn_Robot> GetRobot() const;
    Define::Effects GetHitEffect() const;

    void Synchronization(const PlayerData& data);
    void PlayerExit(bool isSocketError);
    void ChangeToHostPlayer();
    // Scores this player's destruction of the other robot. Every client runs it.
    void OnKillRobot(Ref<Zarn_Robot> other);

private:
    void ReportKill(int victimNumber) const;
};
