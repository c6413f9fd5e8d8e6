// Asks whether to watch an ad for a battery, and says how many are left.
#pragma once

#include "foundation/ui/UIBase.h"

class ShowAdConfirm_Popup : public UI_Popup {
public:
    void Init() override;
    void OnClose() override;
    void OnClickConfirm();

private:
    void OnEnable() override;
    void ShowRemainingViews() const;
};
