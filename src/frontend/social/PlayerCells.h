// The cells in which the lists of friends and rooms show a player.
#pragma once

#include <string>

#include "foundation/Define.h"
#include "foundation/ui/UIBase.h"

class FriendsItem : public UIBase {
public:
    std::string nickName;
    Define::ProfileData profileData;

    void Init() override;
    void SetInfo(const Define::ProfileData& profile);
    void OnClickProfileButton();
    void OnClickDeleteButton() const;
};

class FriendsRequestItem : public UIBase {
public:
    std::string nickName;

    void Init() override;
    void SetInfo(const Define::ProfileData& asker);
};

// A friend who is online, in the host's room window.
class InviteItem : public UIBase {
public:
    std::string nickName;
    int level = 0;
    Ref<Button> inviteButton;

    void Init() override;
    // Also enables the button.
    void SetInfo(const Define::ProfileData& profile);
    void OnClickInviteBtn() const;
};

class CustomRoomPlayerInfoItem : public UIBase {
public:
    void Init() override;
    void SetInfo(const std::string& nickName, int level) const;
};
