/*
 * Shows player profiles and lets the player choose a profile picture. ProfilePopup binds the
 * shared labels and fills them in Show; MyProfile_Popup feeds it from Zarn_PlayerData,
 * OtherPlayerProfile_Popup from data handed in. The choice of picture is a sprite name in the
 * settings, which ChosenPicture reads for both the own profile and the picture popup. Closing any
 * of these popups turns the lobby back to its own camera.
 */
#include "frontend/profile/ProfilePopups.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/lobby/LobbyScene_UI.h"

namespace {

enum class Buttons { Exit_Btn };
enum class Labels {
    TotalPlayCount_Label,
    DefeatPlayCount_Label,
    WinPlayCount_Label,
    KillCount_Label,
    DeathCount_Label,
    Nickname_Label,
    StateMSG_Label,
};
enum class Sprites { Picture_Sprite };
enum class SceneObjects { PictureItemRoot };

// The setting holds a name, not a number, and ProfileArt001 stands in until one is stored. The
// name has to equal the sprite's, since MarkChosen compares the two.
std::string ChosenPicture() {
    if (Settings::Has(SettingKey::kProfilePictureInfo)) return Settings::GetString(SettingKey::kProfilePictureInfo);
    return EnumName(Define::ProfileArtItemID::ProfileArt001);
}

void ReturnToLobbyCamera() {
    // Without a current lobby scene there is no camera to turn back, and the call does nothing.
    if (const Ref<LobbyScene> lobby = LobbyScene::Current()) lobby->ChangeToLobbyCamera();
}

}  // namespace

REGISTER_TYPE(ProfilePopup, UI_Popup);

void ProfilePopup::Init() {
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    GetButton(Buttons::Exit_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
}

void ProfilePopup::OnClose() {
    ReturnToLobbyCamera();
}

void ProfilePopup::Show(const Define::ProfileData& profile) const {
    // The nickname and the message are free text and go through Escape; the counts are plain
    // digits and need none.
    GetLabel(Labels::Nickname_Label)->SetText(Label::Escape(profile.nickname));
    GetLabel(Labels::StateMSG_Label)->SetText(Label::Escape(profile.StateMSG));
    GetLabel(Labels::TotalPlayCount_Label)->SetText(std::to_string(profile.totalPlayCnt));
    GetLabel(Labels::DefeatPlayCount_Label)->SetText(std::to_string(profile.defeatCnt));
    GetLabel(Labels::WinPlayCount_Label)->SetText(std::to_string(profile.winCnt));
    GetLabel(Labels::KillCount_Label)->SetText(std::to_string(profile.killCnt));
    GetLabel(Labels::DeathCount_Label)->SetText(std::to_string(profile.deathCnt));
}

REGISTER_TYPE(MyProfile_Popup, ProfilePopup);

void MyProfile_Popup::Init() {
    ProfilePopup::Init();
    Bind<Sprite, Sprites>();
    // Has to follow the bindings, as SetInfo writes to the labels and to the picture.
    SetInfo();
}

void MyProfile_Popup::SetInfo() const {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    // Losses are worked out as games less wins: 20 played and 8 won show 12. Any game not won
    // therefore counts as lost.
    Show({.nickname = player->nickName,
          .totalPlayCnt = player->playCount,
          // As the server counts them for the player's friends.
          .defeatCnt = player->playCount - player->victoryCount,
          .winCnt = player->victoryCount,
          .killCnt = player->killCount,
          .deathCnt = player->deathCount,
          .StateMSG = player->stateMSG});
    GetSprite(Sprites::Picture_Sprite)->SetName(ChosenPicture());
}

REGISTER_TYPE(OtherPlayerProfile_Popup, ProfilePopup);

void OtherPlayerProfile_Popup::SetInfo(const Define::ProfileData& profile) {
    // Show writes to bound labels, so a caller that comes before Init has it run here first.
    if (!isInit) Init();
    Show(profile);
}

REGISTER_TYPE(ProfilePictureSetup_Popup, UI_Popup);

void ProfilePictureSetup_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<SceneObject, SceneObjects>();
    GetButton(Buttons::Exit_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
    pictureBtns = GetSceneObject(SceneObjects::PictureItemRoot)->GetAllInChildren<Button>();
    ItemInit();
}

void ProfilePictureSetup_Popup::OnClose() {
    ReturnToLobbyCamera();
}

void ProfilePictureSetup_Popup::ItemInit() {
    for (int i = 0; i < static_cast<int>(Define::ProfileArtItemID::MAX); ++i) {
        // Button i stands for enum value i, so the order of the children decides which picture
        // each one shows. The root needs at least MAX buttons, as at throws for a missing one.
        const Ref<Button> button = pictureBtns.at(i);
        // With no sprites of their own, the other states tint this one.
        button->SetNormalSprite(EnumName(static_cast<Define::ProfileArtItemID>(i)));
        // The handler keeps its own copy of the Ref, since the loop variable is gone when the tap
        // comes.
        button->onClick.Add(this, [this, button] { OnClickPictureItem(button); });
    }
    MarkChosen();
}

void ProfilePictureSetup_Popup::OnClickPictureItem(Ref<Button> button) const {
    Managers::UI().GetSceneUI<LobbyScene_UI>()->ChangeProfilePicture(button->GetSprite()->Name());
    // Reads the setting again, so it has to come after the change.
    MarkChosen();
}

void ProfilePictureSetup_Popup::MarkChosen() const {
    const std::string chosen = ChosenPicture();
    for (const Ref<Button>& button : pictureBtns) {
        // Every button is set, not just the tapped one, so the old mark goes off as the new one
        // comes on. Each button needs a child named "Chosen".
        button->sceneObject->Child("Chosen")->SetActive(button->GetSprite()->Name() == chosen);
    }
}
