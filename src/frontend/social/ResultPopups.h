// The server's result codes as sentences of the game's language. A code that has none leaves the
// template's text.
#pragma once

#include <string>

#include "frontend/social/SocialPopup.h"
#include "wire/GameTypes.h"

class FriendsAddResult_Popup : public SocialNotice {
public:
    std::string otherPlayerNickname;

    void SetInfo(const std::string& nickname, ERequestFriendAddResult result);
};

class FriendsConfirmResult_Popup : public SocialNotice {
public:
    std::string otherPlayerNickname;

    void SetInfo(const std::string& nickname, EConfirmFriendAddResult result);
};

class CustomRoomCreateFail_Popup : public SocialNotice {
public:
    void Init() override;
};

class CustomRoomJoinResult_Popup : public SocialNotice {
public:
    void SetInfo(EEnterWaitingRoomResult result) const;
};

class InviteTryResult_Popup : public SocialNotice {
public:
    void SetInfo(EInviteMyWaitingRoomResult result, const std::string& nickname) const;
};
