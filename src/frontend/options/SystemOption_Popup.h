// The options of the lobby and the shop, and the account reset that they lead to.
#pragma once

#include "foundation/ui/UIBase.h"

class SystemOption_Popup : public UI_Popup {
public:
    void Init() override;
};

// Asks for the account's nickname before it deletes the account and every local setting.
class ResetAccount_Popup : public UI_Popup {
public:
    void Init() override;
    void CompareNickname() const;
    void OnClickConfirmResetUsers();

private:
    enum class Buttons { Yes_Btn, No_Btn };
    enum class Inputs { ResetConfirm_Input };
};

// The game cannot go on without its account, so however this is closed, it quits.
class ResetAccountCompleted_Popup : public UI_Popup {
public:
    void Init() override;
    void OnClose() override;
};

// The reset panel of the older screens. No scene holds it.
class ResetAccountPopup : public Component {
public:
    static void Describe(Description<ResetAccountPopup>& type);

    void OnPressdownNoButton();

private:
    void OnEnable() override;
};
