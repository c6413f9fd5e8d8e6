// The player's friends and the requests that wait for an answer. Both windows only draw the player data and send
// requests; the server's messages change the data.
#pragma once

#include <string>

#include "frontend/social/PlayerCells.h"
#include "frontend/social/ProfileRows.h"
#include "frontend/social/SocialPopup.h"

class LobbyScene;

// The server's friend list opens it.
class Community_Popup : public SocialPopup {
public:
    Ref<SceneObject> friendsItemRoot;
    Ref<LobbyScene> lobbyScene;

    void Init() override;
    void OnClose() override;

    void RenewFriendsInfo();
    void ShowRequestAddPopup(ERequestFriendAddResult result, const std::string& nickname);
    void ShowRequestConfirmPopup(EConfirmFriendAddResult result, const std::string& nickname);

private:
    void WireNicknameField();

    ProfileRows<FriendsItem> rows_;
};

// It has no rows until the server's list has been asked for.
class FriendsRequestList_Popup : public SocialPopup {
public:
    Ref<SceneObject> requestItemRoot;

    void Init() override;
    void RenewFriendsInfo();

private:
    ProfileRows<FriendsRequestItem> rows_;
};
