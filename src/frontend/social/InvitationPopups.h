// What a player sees who is invited to a room.
#pragma once

#include <string>

#include "frontend/social/SocialPopup.h"

// Left alone, it closes without an answer, and the server lets the invitation lapse.
class InviteResponse_Popup : public SocialPopup {
public:
    int roomID = 0;
    std::string hostName;
    int seatIdx = 0;

    void Init() override;
    void SetInfo(int room, const std::string& host, int seat);

private:
    void Accept();
    void Deny();
    Routine CloseInTime();
};

// Says that an invitation can be accepted only in the lobby, and turns the latest one down.
class AutoInviteDenyConfirm_Popup : public SocialNotice {
public:
    void Init() override;

private:
    void OnConfirm() override;
};
