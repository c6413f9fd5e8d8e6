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

    // The server's two answers: here is the account, or there is none yet.
    void OnSuccessSignIn();
    void OnFailSignIn() const;

private:
    void OnUpdate() override;

    void SignInAsLastTime();
    void OnServiceFailed() const;
    void ShowReadyButtons(bool shown) const;
    Routine CoRunPregressBarAnimation();

    RoutineHandle loading_;
};
