/*
 * Goes through the menus by tapping and typing, and steps the game until the next thing can be
 * touched. Waits pass through Await, which gives up after 30 seconds of real time. A screen is
 * reported to onScreen before the tap that leaves it, and SignIn takes only the steps that the
 * title scene asks for.
 */
#include "game/MenuWalk.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/scene/Scenes.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "network/PacketTransmission.h"

void MenuWalk::SignIn(const std::string& nickname) {
    // Waits for the given button or the start button, and tells whether the given one came. With
    // an account that already has a name, the start button comes instead of the nickname popup, so
    // the answer is false and that step is skipped.
    const auto awaitStartOr = [this](std::string_view button) {
        Await(button, [button] { return Hand::CanTap(button) || Hand::CanTap("GameStart_Btn"); });
        return Hand::CanTap(button);
    };
    if (!Settings::Has(SettingKey::kTosAgreement)) Consent();
    // A login type other than 0 ends the test here, without waiting for the button.
    if (Settings::GetInt(SettingKey::kLoginType) == 0 && awaitStartOr("Google_Btn")) {
        onScreen("sign-in");
        hand_.Tap("Google_Btn");
    }
    if (awaitStartOr("AccountMaker_Popup/Ok_Btn")) {
        hand_.Type("Nickname_InputField", nickname);
        onScreen("nickname");
        hand_.Tap("AccountMaker_Popup/Ok_Btn");
    }
    AwaitButton("GameStart_Btn");
    step_();
    onScreen("title");
}

void MenuWalk::Consent() {
    hand_.Tap("TOSToggle");
    hand_.Tap("PCToggle");
    onScreen("consent");
    hand_.Tap("TOS_Popup/Confirm_Btn");
}

void MenuWalk::ToLobby(const std::string& nickname) {
    SignIn(nickname);
    if (Hand::Sees("TutorialSkip_Btn")) hand_.Tap("TutorialSkip_Btn");
    hand_.Tap("GameStart_Btn");
    WaitForLobby();
}

void MenuWalk::WaitForLobby() {
    // The first half guards the second: there may be no lobby scene yet to look into.
    Await("the lobby", [] { return LobbyScene::Current() && LobbyScene::Current()->customRoomManagement; });
    step_();
    onScreen("lobby");
}

void MenuWalk::ChooseRobot(RobotType robot) {
    // Each check that finds another robot taps once more, so the robots are paged through until
    // the wanted one comes. One that does not come ends at the deadline.
    Await("the robot", [&] {
        if (LocalSettings::SelectedRobot() != robot) hand_.Tap("ChangeRobot_Btn_Next");
        return LocalSettings::SelectedRobot() == robot;
    });
}

void MenuWalk::StartOnlineMatch() {
    hand_.Tap("StartGame_Btn");
    WaitForGameScene();
}

void MenuWalk::StartTraining(MapType map) {
    // The card is tapped twice: after the first tap the maps are still there for the picture, and
    // the second one starts the match. For Rome the button is "Rome_Btn".
    const std::string card = EnumName(map) + "_Btn";
    hand_.Tap("Training_Btn");
    hand_.Tap(card);
    onScreen("maps");
    hand_.Tap(card);
    WaitForGameScene();
}

void MenuWalk::WaitForGameScene() {
    Await("the game scene", [] { return Scenes::ActiveName() == "GameScene"; });
}

void MenuWalk::Await(std::string_view what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is checked before the first step, so what is already true costs no frame. It
    // runs once per frame, and may act as well as look.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw HandError(fmt::format("waited in vain for {}, seeing: {}", what, fmt::join(Hand::Texts(), " | ")));
        }
        step_();
    }
}

void MenuWalk::AwaitButton(std::string_view path) {
    Await(path, [path] { return Hand::CanTap(path); });
}

// Answers come in order, so when the answer to one more request has come, all that was sent before has been dealt with.
void MenuWalk::AwaitAnswers() {
    // Year 2 marks that no answer has come, since a real date has another year. It has to be set
    // before the request goes out, or it could wipe out the answer.
    Zarn_PlayerData::instance->lastDateTime = {.year = 2};
    PacketTransmission::SendBatteryTimeRequestPacket();
    Await("the server's answer", [] { return Zarn_PlayerData::instance->lastDateTime.year != 2; });
}
