// The server's lists of players, and its answers about friendships.
#include "frontend/lobby/LobbyScene.h"
#include "frontend/social/CustomRoom_Popup.h"
#include "frontend/social/FriendPopups.h"
#include "network/Packet.h"

namespace {

using Profiles = Zarn_PlayerData::Profiles;

// The braces matter: a braced list evaluates its elements from left to right, so these eight reads
// follow the order of the fields in the frame. As plain function arguments they could run in any
// order and mix up the six numbers.
Define::ProfileData ReadProfile(FrameReader& frame) {
    return {frame.Text(), frame.Int(), frame.Int(), frame.Int(), frame.Int(), frame.Int(), frame.Int(), frame.Text()};
}

// Keys the profiles by their own nickname. A count of zero skips the loop and gives an empty
// result.
Profiles ReadProfiles(FrameReader& frame) {
    Profiles profiles;
    for (int left = frame.Count(); left > 0; --left) {
        const Define::ProfileData profile = ReadProfile(frame);
        profiles.emplace(profile.nickname, profile);
    }
    return profiles;
}

// Does nothing when the window is not up, so a handler can call it without asking first. The
// handlers change the player's lists before they call it, so that the window is renewed from the
// new state.
template <class Window>
void RenewIfShown() {
    if (const Ref<Window> window = SocialPopup::Shown<Window>()) window->RenewFriendsInfo();
}

// Changes no stored list: the answer is logged, and told to the player if the community window is
// up.
class RequestFriendAdd : public Packet {
    void UnPack(FrameReader& frame) override {
        const auto result = frame.Enum<ERequestFriendAddResult>();
        const std::string nickname = frame.Text();
        Log::Info("Friends add result : {0}", EnumName(result));
        if (const auto window = SocialPopup::Shown<Community_Popup>()) window->ShowRequestAddPopup(result, nickname);
    }
};
REGISTER_PACKET(RequestFriendAdd);

class ConfirmFriendAdd : public Packet {
    void UnPack(FrameReader& frame) override {
        const auto result = frame.Enum<EConfirmFriendAddResult>();
        const std::string nickname = frame.Text();
        Log::Info("친구 요청에대한 답변의 결과 : {0}", EnumName(result));
        const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
        if (result == EConfirmFriendAddResult::Success) {
            // The answer brings a nickname but no profile, so the new friend starts with level 1
            // and the status "Empty". The members not named here take their defaults.
            player->friendsProfileDataDict.emplace(nickname, {.nickname = nickname, .level = 1, .StateMSG = "Empty"});
        }
        // Done whatever the result, so a request that could not be confirmed also leaves the list.
        // Both lists have to be settled before the two windows are renewed below.
        player->friendsRequestList.erase(nickname);
        RenewIfShown<FriendsRequestList_Popup>();
        RenewIfShown<Community_Popup>();
        if (const auto window = SocialPopup::Shown<Community_Popup>())
            window->ShowRequestConfirmPopup(result, nickname);
    }
};
REGISTER_PACKET(ConfirmFriendAdd);

class DeleteFriend : public Packet {
    void UnPack(FrameReader& frame) override {
        const auto result = frame.Enum<EDeleteFriendResult>();
        const std::string nickname = frame.Text();
        // Any result but success leaves the list and the window as they are.
        if (result != EDeleteFriendResult::Success) return;
        Zarn_PlayerData::instance->friendsProfileDataDict.erase(nickname);
        RenewIfShown<Community_Popup>();
    }
};
REGISTER_PACKET(DeleteFriend);

class FriendRequestList : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("FriendRequestList Unpack");
        // Filled aside and moved in once the whole frame has been read. The move replaces the
        // stored list, so a request the server no longer sends disappears from it.
        Profiles requests;
        for (int left = frame.Count(); left > 0; --left) {
            // This name goes to the log alone, but it stands before the profile and has to be read
            // to reach it.
            const std::string asked = frame.Text();
            const Define::ProfileData asker = ReadProfile(frame);
            Log::Info("{} : {}", asked, asker.nickname);
            requests.emplace(asker.nickname, asker);
        }
        Zarn_PlayerData::instance->friendsRequestList = std::move(requests);
        RenewIfShown<FriendsRequestList_Popup>();
    }
};
REGISTER_PACKET(FriendRequestList);

class LoginFriendList : public Packet {
    void UnPack(FrameReader& frame) override {
        // The list is not stored: it goes straight to the custom room window, or is dropped if
        // that window is not up.
        Profiles online = ReadProfiles(frame);
        if (const auto window = SocialPopup::Shown<CustomRoom_Popup>()) window->SetInviteInfo(std::move(online));
    }
};
REGISTER_PACKET(LoginFriendList);

class FriendList : public Packet {
    void UnPack(FrameReader& frame) override {
        Log::Info("FriendList Unpack");
        const Profiles friends = ReadProfiles(frame);
        Log::Info("{0} 명의 친구!", friends.size());
        // Adds to the stored friends without clearing them, unlike the request list above. With A
        // stored, a frame that lists C leaves both A and C.
        for (const auto& [nickname, profile] : friends) {
            Zarn_PlayerData::instance->friendsProfileDataDict.emplace(nickname, profile);
        }
        // A slow answer must not open the window over a match.
        if (LobbyScene::Current()) Managers::UI().ShowPopupUIAsync<Community_Popup>();
    }
};
REGISTER_PACKET(FriendList);

}  // namespace
