// The players of the match, numbered 1 to 4: who is local, who is the host, who is away. The host's client decides for
// the computer players and for absent humans; every client plays the same orders.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/Zarn_PlayerInfo.h"

struct Zarn_RobotBehavior;

class Zarn_PlayerManager : public Component {
public:
    static constexpr int kSeats = 4;

    struct Seat {
        PlayerType playerType = PlayerType::NONE;
        RobotType robotType{};
        SkinType skinType{};
        std::string nickName;
    };

    static inline Ref<Zarn_PlayerManager> S;

    // In the order their objects loaded, not by number.
    std::vector<Ref<Zarn_PlayerInfo>> curPlayerList;
    int activatedPlayersCnt = 0;
    int myPlayerNumber = 0;
    // The local player, once its object exists.
    Ref<Zarn_PlayerInfo> I;
    std::array<int, kSeats> playerKey{1, 1, 1, 1};

    // The seats of players 1 to 4. The players appear in a later frame.
    void SetupPlayersInfo(const std::array<Seat, kSeats>& seats);
    void CreatePlayer(PlayerType newPlayerType, int playerNumber, RobotType robotType, SkinType skinType,
                      const std::string& nickName);
    void GetMyPlayerNumberFromServer(int playerNumber) { myPlayerNumber = playerNumber; }

    // Empty when nobody has the number.
    Ref<Zarn_PlayerInfo> GetPlayerByPlayerNumber(int playerNumber) const;
    const std::vector<Ref<Zarn_PlayerInfo>>& GetPlayers() const { return curPlayerList; }
    std::vector<Ref<Zarn_PlayerInfo>> GetActivatedPlayers() const;
    int GetCurrentNumberOfActive() const;

    bool isCanGetPlayerKey(int playerNumber) const { return playerKey.at(playerNumber - 1) == 1; }
    void TakePlayerKey(int playerNumber) { playerKey.at(playerNumber - 1) = 0; }
    void ReturnPlayerKey(int playerNumber) { playerKey.at(playerNumber - 1) = 1; }

    void ReceiveFocusMSG(int playerNumber, bool isActivated);
    void ReturnToPlayer(int playerNumber);
    void PlayerExit(int playerNumber, bool isSocketError);
    // If the player is the host, the role passes to the lowest-numbered human present, so that all clients agree.
    // Whoever is the host then files what the player has left open.
    void ChangeHostPlayerUnActive(int playerNumber);

    // Online these go to the server, whose echo files them on every client; otherwise they are filed directly.
    void SendBehaviorOrderPacket(int playerNumber, const Zarn_RobotBehavior& behaviour);
    void SendCharacterPositionPacket(int playerNumber, int x, int y);

    // Moves the player's start tiles inward after the first (1) or the second collapse.
    void RuhrgebietChangeStartingTiles(int playerNumber, int phase);

private:
    void OnWake() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void SeatPlayer(Ref<Zarn_PlayerInfo> player, int playerNumber, const Seat& seat);
    void PassHostRoleOn(Ref<Zarn_PlayerInfo> player);
    void StandInIfHost() const;
    void Suspend();
    void Resume() const;

    bool isSuspended_ = false;
};
