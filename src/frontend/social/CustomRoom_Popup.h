// The room's window: four seats and, for the host, the friends who can be invited.
#pragma once

#include <string>
#include <vector>

#include "frontend/social/PlayerCells.h"
#include "frontend/social/ProfileRows.h"
#include "frontend/social/SocialPopup.h"

class LobbyScene;

class CustomRoomSeat : public Component {
public:
    static void Describe(Description<CustomRoomSeat>& type);

    Ref<Label> nickNameLabel, stateLabel, levelLabel;
    Ref<Sprite> icon, stripe;

    void Show(const std::string& nickname, CustomRoomSlotState state) const;
    void ShowEmpty() const;
};

class CustomRoom_Popup : public SocialPopup {
public:
    Ref<SceneObject> inviteItemRoot;
    ProfileRows<InviteItem> inviteItems;
    Ref<LobbyScene> lobbyScene;

    void Init() override;
    void OnClose() override;

    void SetSlotState(int slotIdx, const std::string& nickname, CustomRoomSlotState slotState) const;
    void SetEmptySlotState(int slotIdx) const;
    // Draws the lobby's seat records, and stores the seat in which it finds the player.
    void RenewRoomInfo() const;

    // Replaces the list, and asks the server for the next one a little later.
    void SetInviteInfo(Zarn_PlayerData::Profiles onlineFriends);
    void AllowInviting(const std::string& nickname) const;
    // The match is beginning: the window gives way to the robot's salute, and can no longer be closed.
    void Lock();

private:
    Routine AskForNextList();

    std::vector<Ref<CustomRoomSeat>> seats_;
    RoutineHandle refresh_;
};
