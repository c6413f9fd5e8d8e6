// Getting a seat in a match, leaving it, and coming back to it.
#include <array>

#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "match/GameController.h"
#include "match/MatchConnection.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/SetupPhases.h"
#include "network/CommunicationInfo.h"
#include "network/PacketTransmission.h"
#include "network/messages/MatchPacket.h"
#include "presentation/Zarn_ResultSceneManager.h"

namespace {

constexpr int kSeats = Zarn_PlayerManager::kSeats;

void ReturnToLobby() {
    if (GameController::instance) GameController::instance->LeaveMatch();
    MatchConnection::End();
    Managers::Scene().LoadSceneAsync(Define::Scene::Lobby);
}

class MatchingPacket : public MatchPacket {
protected:
    // Rejects the frame once the players are seated.
    static GameController& MatchingGame() {
        GameController& game = Game();
        if (GameController::PhaseType() != Define::Phase::StartMatching ||
            Zarn_PlayerManager::S->activatedPlayersCnt > 0) {
            Reject("no match is being looked for");
        }
        return game;
    }
};

class WaitingPlayerCountPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        const int waitingPlayerCount = ReadAmount(frame);
        Log::Info("waitingPlayerCount : {}", waitingPlayerCount);
        if (const auto matching = Game().CurrentPhase().As<StartMatching>()) {
            matching->RenewWaitingPlayerCount(waitingPlayerCount);
        }
    }
};
REGISTER_PACKET(WaitingPlayerCountPacket);

class MatchingRequestPacket : public MatchingPacket {
    void UnPack(FrameReader& frame) override {
        MatchingGame();
        Zarn_PlayerManager::S->GetMyPlayerNumberFromServer(frame.Int(1, kSeats));
    }
};
REGISTER_PACKET(MatchingRequestPacket);

class MatchingCompletionPacket : public MatchingPacket {
    void UnPack(FrameReader& frame) override {
        GameController& game = MatchingGame();
        const auto mapType = ReadMember<Define::MapType>(frame);
        std::array<Zarn_PlayerManager::Seat, kSeats> seats;
        for (auto& seat : seats) seat.playerType = frame.Enum(PlayerType::AI, PlayerType::HOSTPLAYER);
        for (auto& seat : seats) seat.robotType = frame.Enum(RobotType::Zarn, RobotType::Divezo);
        for (auto& seat : seats) seat.skinType = frame.Enum(SkinType::Origin, SkinType::Christmas);
        for (auto& seat : seats) seat.nickName = frame.Text();
        const int myNumber = Zarn_PlayerManager::S->myPlayerNumber;
        if (myNumber == 0 || seats.at(myNumber - 1).playerType == PlayerType::AI)
            Reject("we have no seat in this match");

        MatchConnection::Begin();
        Zarn_PlayerManager::S->SetupPlayersInfo(seats);
        game.gameData.mapType = mapType;
        game.ChangePhase<ArenaSetup>();
        Zarn_PlayerData::instance->OnPlayGame();
    }
};
REGISTER_PACKET(MatchingCompletionPacket);

class CancelSearchingEnemyPlayerPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override { ReturnToLobby(); }
};
REGISTER_PACKET(CancelSearchingEnemyPlayerPacket);

// A reconnection after the end brings this too. The result comes first, and leads to the lobby itself.
bool HasSeenTheEnd() {
    return GameController::PhaseType() == Define::Phase::GameOver ||
           static_cast<bool>(Scenes::FindFirst<Zarn_ResultSceneManager>());
}

class MoveLobbyPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override {
        if (!HasSeenTheEnd()) return ReturnToLobby();
        MatchConnection::End();
    }
};
REGISTER_PACKET(MoveLobbyPacket);

class PlayerExitPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        const int playerNumber = ReadPlayer(frame)->playerNumber;
        const bool isSocketError = frame.Bool();
        Zarn_PlayerManager::S->ReceiveFocusMSG(playerNumber, false);
        Zarn_PlayerManager::S->PlayerExit(playerNumber, isSocketError);
    }
};
REGISTER_PACKET(PlayerExitPacket);

class MobileActivePacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        frame.OrderNumber();
        const int playerNumber = ReadPlayer(frame)->playerNumber;
        Zarn_PlayerManager::S->ReceiveFocusMSG(playerNumber, true);
    }
};
REGISTER_PACKET(MobileActivePacket);

class MobileUnActivePacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        frame.OrderNumber();
        const int playerNumber = ReadPlayer(frame)->playerNumber;
        Zarn_PlayerManager::S->ReceiveFocusMSG(playerNumber, false);
        Zarn_PlayerManager::S->ChangeHostPlayerUnActive(playerNumber);
    }
};
REGISTER_PACKET(MobileUnActivePacket);

// Another player has a connection again.
class ReConnectionPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        frame.OrderNumber();
        const int playerNumber = ReadPlayer(frame)->playerNumber;
        Zarn_PlayerManager::S->ReturnToPlayer(playerNumber);
        Zarn_PlayerManager::S->ChangeHostPlayerUnActive(playerNumber);
    }
};
REGISTER_PACKET(ReConnectionPacket);

// We have a connection again, and our match is still running.
class ReconnectBattlingRoomPacket : public MatchPacket {
    void UnPack(FrameReader& /*frame*/) override {
        if (!GameController::instance || !CommunicationInfo::IsBoardGamePlaying) {
            // The match's announcement was lost with the connection, so there is nothing to go back to. The server
            // would keep the seat and wait for us: give it up, and the answer leads to the lobby.
            Zarn_PlayerData::NeedReConnection = false;
            PacketTransmission::SendPlayerExitPacket();
            Reject("we are in no match");
        }
        // As after a pause: numbered frames are dropped until the snapshot tells us the next number.
        CommunicationInfo::IsMobileActive = false;
        Zarn_PlayerData::NeedReConnection = false;
        GameController::instance->InterruptUntilSnapshot();
    }
};
REGISTER_PACKET(ReconnectBattlingRoomPacket);

}  // namespace
