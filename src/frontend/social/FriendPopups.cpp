/*
 * Shows the player's friends and the friend requests received, each as ProfileRows filled from
 * Zarn_PlayerData. Init binds the controls and sets up the rows, and RenewFriendsInfo redraws them
 * from the player data as it stands at that moment. The friends window fills itself at once, while
 * the request list stays empty until RenewFriendsInfo is called. Clicks only send packets and
 * leave the rows alone.
 */
#include "frontend/social/FriendPopups.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/social/ResultPopups.h"
#include "frontend/title/Nickname.h"
#include "network/PacketTransmission.h"

namespace {

enum class FriendButtons { Exit_Btn, AddFriends_Btn, FriendsRequestList_Btn };
enum class InputFields { AddFriends_InputField };
enum class Labels { Empty_Label };

}  // namespace

REGISTER_TYPE(Community_Popup, SocialPopup);

void Community_Popup::Init() {
    // Local to the method, because FriendsRequestList_Popup::Init has an enum of the same name
    // with other members.
    enum class SceneObjects { FriendsItemRoot };
    UI_Popup::Init();
    Bind<Button, FriendButtons>();
    Bind<SceneObject, SceneObjects>();
    Bind<TextInput, InputFields>();
    Bind<Label, Labels>();
    lobbyScene = LobbyScene::Current();
    friendsItemRoot = GetSceneObject(SceneObjects::FriendsItemRoot);

    GetButton(FriendButtons::Exit_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    GetButton(FriendButtons::FriendsRequestList_Btn)->onClick.Add(this, [] {
        Managers::UI().ShowPopupUIAsync<FriendsRequestList_Popup>();
    });
    WireNicknameField();
    // Has to come before RenewFriendsInfo: a rebuild uses the window and the empty note that are
    // handed over here.
    rows_.Init(this, friendsItemRoot, GetLabel(Labels::Empty_Label)->sceneObject);
    RenewFriendsInfo();
}

void Community_Popup::WireNicknameField() {
    const Ref<TextInput> field = GetInputField(InputFields::AddFriends_InputField);
    field->limit = Nickname::kLongest;
    field->onChange.Add(this, [field] {
        const std::string allowed = Nickname::KeepAllowed(field->Text());
        // Written back only when something was removed, so a text that is already allowed is not
        // set again from inside its own change handler.
        if (allowed != field->Text()) field->SetText(allowed);
    });
    // Shared by the submit key and the button. It holds the field by value, since it runs long
    // after this method has returned, and reads the text only when it is used.
    const auto sendRequest = [field] {
        PacketTransmission::SendRequestFriendAddPacket(field->Text());
        field->SetText({});
    };
    field->onSubmit.Add(this, sendRequest);
    GetButton(FriendButtons::AddFriends_Btn)->onClick.Add(this, sendRequest);
}

void Community_Popup::OnClose() {
    if (lobbyScene) lobbyScene->ChangeToLobbyCamera();
}

void Community_Popup::RenewFriendsInfo() {
    // Rebuild takes its own copy of the profiles, so the player data may change while the cells
    // are still loading.
    rows_.Rebuild(Zarn_PlayerData::instance->friendsProfileDataDict);
    Redraw();
}

void Community_Popup::ShowRequestAddPopup(ERequestFriendAddResult result, const std::string& nickname) {
    // The popup loads asynchronously, so the result and a copy of the nickname travel with the
    // callback.
    Open<FriendsAddResult_Popup>(this, [=](Ref<FriendsAddResult_Popup> popup) { popup->SetInfo(nickname, result); });
}

void Community_Popup::ShowRequestConfirmPopup(EConfirmFriendAddResult result, const std::string& nickname) {
    Open<FriendsConfirmResult_Popup>(this,
                                     [=](Ref<FriendsConfirmResult_Popup> popup) { popup->SetInfo(nickname, result); });
}

REGISTER_TYPE(FriendsRequestList_Popup, SocialPopup);

void FriendsRequestList_Popup::Init() {
    enum class Buttons { Close_Btn, Refresh_Btn };
    enum class SceneObjects { RequestItemRoot };
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<SceneObject, SceneObjects>();
    Bind<Label, Labels>();
    requestItemRoot = GetSceneObject(SceneObjects::RequestItemRoot);

    GetButton(Buttons::Close_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    // The click changes nothing in the window; the rows follow once RenewFriendsInfo is called.
    GetButton(Buttons::Refresh_Btn)->onClick.Add(this, PacketTransmission::SendFriendRequestListPacket);
    // Until the first list has been drawn, an empty window means that nobody has asked yet, not
    // that there are no requests.
    GetLabel(Labels::Empty_Label)->SetText(Localized("Requests_Unchecked"));
    rows_.Init(this, requestItemRoot, GetLabel(Labels::Empty_Label)->sceneObject);
}

void FriendsRequestList_Popup::RenewFriendsInfo() {
    // From now on an empty list really means no requests. The text is set in either case, as
    // Rebuild shows the note only when the list is empty.
    GetLabel(Labels::Empty_Label)->SetText(Localized("Requests_None"));
    rows_.Rebuild(Zarn_PlayerData::instance->friendsRequestList);
    Redraw();
}
