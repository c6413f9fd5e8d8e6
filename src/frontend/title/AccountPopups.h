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
};

// Says why a nickname will not do.
class NicknameNotice : public UI_Popup {
public:
    void Init() override;
};

class InvalidNickname_Popup : public NicknameNotice {};
class NicknameLimitLengthExceeded_Popup : public NicknameNotice {};

// However it is closed, the nickname entry comes back.
class DuplicateNickname_Popup : public NicknameNotice {
public:
    void OnClose() override;
};
