// The popups of signing in and of naming a new account.
#pragma once

#include "foundation/ui/UIBase.h"

class LoginProgress_Popup : public UI_Popup {
public:
    void Init() override;
};

class AccountMaker_Popup : public UI_Popup {
public:
    void Init() override;
    // Sends the sign-up and closes, or says what is wrong with the nickname and stays.
    void OnClickOkButton();
    // In the next frame, since the tap that closed a notice would take it away again in this one.
    void GiveBackKeyboard();
};

// Says why a nickname will not do.
class NicknameNotice : public UI_Popup {
public:
    void Init() override;
    // The entry beneath takes the keyboard back. Keys typed into nothing would reach the title's developer keys.
    void OnClose() override;
};

class InvalidNickname_Popup : public NicknameNotice {};
class NicknameLimitLengthExceeded_Popup : public NicknameNotice {};

// However it is closed, the nickname entry comes back.
class DuplicateNickname_Popup : public NicknameNotice {
public:
    void OnClose() override;
};
