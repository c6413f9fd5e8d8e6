#include "autoplay/party/OnlineSteps.h"

#include "foundation/data/Zarn_PlayerData.h"
#include "frontend/lobby/LobbyScene.h"
#include "network/ClientSocketModule.h"

namespace {

constexpr float kPatience = 300;
// No match of players who try to win gets this far.
constexpr int kLastRound = 300;
// For the result screen's loads to arrive and its entrance to play before it is pictured.
constexpr float kSecondsToShowResult = 2;

bool IsInLobby() {
    // A reconnection ends in the lobby being loaded anew.
    return LobbyScene::Current() && ClientSocketModule::Instance()->IsConnected() &&
           !Zarn_PlayerData::NeedReConnection && LobbyScene::Current()->customRoomManagement &&
           Hand::CanTap("StartGame_Btn");
}

}  // namespace

MatchPlayer OnlineSteps::PatientPlayer(Guest& guest, std::uint64_t seed) {
    MatchPlayer player(guest.Game(), seed);
    player.lastRound = kLastRound;
    player.patience = kPatience;
    return player;
}

MatchPlayer::Outcome OnlineSteps::PlayToTheEnd(Guest& guest, std::uint64_t seed) {
    const MatchPlayer::Outcome outcome = PatientPlayer(guest, seed).Play();
    if (outcome.winner == 0) throw PlayFailure(fmt::format("the match had no winner after {} rounds", outcome.rounds));
    return outcome;
}

void OnlineSteps::ReturnToLobby(Guest& guest) {
    Client& game = guest.Game();
    const auto hasArrived = [&] {
        if (Hand::CanTap("Figures/Lobby_Btn")) {
            game.Wait(kSecondsToShowResult);
            game.Screenshot("result");
            game.hand.Tap("Figures/Lobby_Btn");
            game.Wait(1);
        }
        return IsInLobby();
    };
    game.WaitUntil("the lobby", hasArrived, kPatience);
}
