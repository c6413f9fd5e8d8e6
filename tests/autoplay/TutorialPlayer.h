// Plays the tutorial as a newcomer does: reads each explanation, then touches whatever is on offer.
#pragma once

#include "autoplay/Client.h"
#include "wire/GameTypes.h"

class TutorialPlayer {
public:
    static constexpr int kScriptedCardRound = 2;

    explicit TutorialPlayer(Client& client) : client_(client) {}

    // In a later round than the scripted one, the card is saved up and then chosen in place of the button.
    int cardRound = kScriptedCardRound;

    // From the title's start button to the lobby, with the tutorial recorded as done. Throws unless the player wins,
    // and, by the script, unless every round goes as the explanations tell it.
    void Play(RobotType robot);

private:
    void PlayMatch(RobotType robot);
    void ReadLobbyExplanations();
    void ChooseRobot(RobotType robot);
    void TakeStep();
    void ReadExplanation();
    void CheckLayout(int index) const;
    void TryTheNextRobot(int index);
    void ChooseBehaviour(int round);
    void TouchOfferedTile(int round);

    Client& client_;
};
