// Finds the way through the title and the lobby by touch, with a real server at the other end. Whatever does not come
// about throws HandError.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/Hand.h"
#include "wire/GameTypes.h"

class MenuWalk {
public:
    // `step` runs one frame.
    MenuWalk(Hand& hand, std::function<void()> step) : hand_(hand), step_(std::move(step)) {}

    // Hears the name of each screen before it is left: for taking pictures.
    std::function<void(std::string_view)> onScreen = [](std::string_view) {};

    // From the title scene, loaded or on its way, to its start button. Consents, signs in and names the account, as far
    // as it is asked to.
    void SignIn(const std::string& nickname);
    // Signs in, skips the tutorial if it is offered, and waits for the lobby.
    void ToLobby(const std::string& nickname);
    void WaitForLobby();

    // These begin on the lobby's main screen. The last two end when the game scene has been loaded.
    void ChooseRobot(RobotType robot);
    void StartOnlineMatch();
    void StartTraining(MapType map);

    // For what needs an answer from the server: the deadline is on the wall clock, which game time outruns.
    void Await(std::string_view what, const std::function<bool()>& condition);
    void AwaitButton(std::string_view path);
    // Until the server has dealt with all that the client has sent so far, and the client with the answers.
    void AwaitAnswers();

private:
    void Consent();
    void WaitForGameScene();

    Hand& hand_;
    std::function<void()> step_;
};
