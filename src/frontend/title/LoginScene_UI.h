// The title's screen: it signs the player in, follows the arrival of the account's data, and then leads on.
#pragma once

#include "foundation/ui/UIBase.h"

class LoginScene_UI : public UI_Scene {
public:
    bool isClickStartGameBtn = false;

    void Init() override;
    void ShowLoginPanel(bool bShow) const;

    void OnPressedGoogleLoginBtn();
    void OnClickSignInWithAppleBtn();
    void OnPressdownLogOutBtn() const;
    void OnPressdownTutorialSkipBtn() const;
    // To the lobby, or to the tutorial match while that is not done.
    void OnClickStartGame();

    // After a sign-in or a sign-up has gone out. The server answers at once, or not at all: one that cannot store the
    // account (its disk is full, say) says nothing. So the player is told after a while and may try again.
    void AwaitAnswer();
    // The server's answers: here is the account, there is none yet, or its nickname is taken.
    void OnSuccessSignIn();
    void OnFailSignIn();
    void OnNicknameTaken();

private:
    void OnUpdate() override;

    void SignInAsLastTime();
    void OnServiceFailed() const;
    void ShowReadyButtons(bool shown) const;
    Routine CoRunPregressBarAnimation();
    Routine CoGiveUpOnAnswer();

    RoutineHandle loading_;
    RoutineHandle answer_;
};
