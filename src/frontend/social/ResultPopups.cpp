/*
 * Turns the server's result codes into localized notices of success or failure. Most of the popups
 * are opened first and then given their result through SetInfo, which picks one message in a
 * switch; the one for a failed room has a single text and sets it in Init. The switches have no
 * default, so a value without a case leaves the notice without a message.
 */
#include "frontend/social/ResultPopups.h"

#include "engine/content/Description.h"

REGISTER_TYPE(FriendsAddResult_Popup, SocialNotice);

void FriendsAddResult_Popup::SetInfo(const std::string& nickname, ERequestFriendAddResult result) {
    using enum ERequestFriendAddResult;
    otherPlayerNickname = nickname;
    switch (result) {
        // The text is looked up with its placeholder still in it, and the name is put in
        // afterwards. The other way round, every nickname would make a different key.
        case Success: return ShowSuccess(AboutPlayer(Localized("{} 님에게 친구요청을 보냈습니다."), nickname));
        case NotExist: return ShowFailure(AboutPlayer(Localized("{} 님은 존재하지 않습니다."), nickname));
        case DBError:
            return ShowFailure(
                AboutPlayer(Localized("서버 에러로 인해 {} 님과 친구요청을 보내지 못했습니다."), nickname));
        // Shown as a failure, because no new request results from it.
        case AlreadyFriend: return ShowFailure(AboutPlayer(Localized("{} 님은 이미 친구 입니다."), nickname));
    }
}

REGISTER_TYPE(FriendsConfirmResult_Popup, SocialNotice);

// Words the outcome of answering someone else's request, where the success text speaks of a
// friendship made and not of a request sent.
void FriendsConfirmResult_Popup::SetInfo(const std::string& nickname, EConfirmFriendAddResult result) {
    using enum EConfirmFriendAddResult;
    otherPlayerNickname = nickname;
    switch (result) {
        case Success: return ShowSuccess(AboutPlayer(Localized("{} 님과 친구가 되었습니다."), nickname));
        case NotExist: return ShowFailure(AboutPlayer(Localized("{} 님은 존재하지 않습니다."), nickname));
        case DBError:
            return ShowFailure(AboutPlayer(Localized("서버 에러로 인해 {} 님과 친구가 되지 못했습니다."), nickname));
    }
}

REGISTER_TYPE(CustomRoomCreateFail_Popup, SocialNotice);

void CustomRoomCreateFail_Popup::Init() {
    // The base class is set up before the message is shown. No SetInfo is needed, as the text does
    // not depend on a result.
    SocialNotice::Init();
    ShowFailure(Localized("방 생성에 실패하였습니다."));
}

REGISTER_TYPE(CustomRoomJoinResult_Popup, SocialNotice);

void CustomRoomJoinResult_Popup::SetInfo(EEnterWaitingRoomResult result) const {
    using enum EEnterWaitingRoomResult;
    switch (result) {
        // Success sets no text; only the refusals have a message.
        case Success: return;
        case Fail: return ShowFailure(Localized("방 입장에 실패하였습니다."));
        case HostOut: return ShowFailure(Localized("방장이 방을 닫았습니다."));
        case Timeout: return ShowFailure(Localized("초대 시간이 만료되었습니다."));
    }
}

REGISTER_TYPE(InviteTryResult_Popup, SocialNotice);

// Only words the result: ShowInviteTryResult has already filled or freed the seat before it opens
// this popup. The nickname appears in the success text alone, since the failure texts have no
// placeholder for it.
void InviteTryResult_Popup::SetInfo(EInviteMyWaitingRoomResult result, const std::string& nickname) const {
    using enum EInviteMyWaitingRoomResult;
    switch (result) {
        case Success: return ShowSuccess(AboutPlayer(Localized("{} 초대 성공"), nickname));
        case NotExist: return ShowFailure(Localized("존재하지 않는 플레이어입니다."));
        case AlreadyPlayUser: return ShowFailure(Localized("이미 다른 게임을 플레이중인 플레이어입니다."));
        case ExitGame: return ShowFailure(Localized("해당 플레이어가 접속중이지 않습니다."));
        case AlreadyInvite: return ShowFailure(Localized("이미 초대한 플레이어 입니다."));
        case AlreadyEnter: return ShowFailure(Localized("이미 들어와 있는 플레이어 입니다."));
    }
}
