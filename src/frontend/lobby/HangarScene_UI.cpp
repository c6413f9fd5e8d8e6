/*
 * Lets the player leaf through robots and their skins. The robot buttons first move the model in
 * robotViewSection, then OnChangeRobot reads its type back and fetches that robot's skins. The
 * skin buttons go through Browse, which leaves the model as it is. Equip_Btn opens Equip_Popup,
 * whose Yes button calls back into ConfirmChangeRobotSkin, and only there do the player data, the
 * settings and the model change.
 */
#include "frontend/lobby/HangarScene_UI.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "frontend/lobby/Zarn_LobbyRobotViewSection.h"

namespace {

enum class Textures { BG };
enum class Sprites { SkinName_BG, Skin_Sprite, EquipSkinUI_BG, RobotName, Lock_Sprite };
enum class Buttons {
    ChangeRobot_Btn_Prev,
    ChangeRobot_Btn_Next,
    ChangeSkin_Btn_Prev,
    ChangeSkin_Btn_Next,
    Equipped_Btn,
    Equip_Btn,
    Buy_Btn,
    Back_Btn,
};
enum class Labels { SkinName_Label, Equipped_Label, Equip_Label, Buy_Label };

// Names both the skin's picture and its text.
std::string KeyOf(const RobotSkin& skin) {
    // Built from the enumerators' names, so renaming one breaks the lookup of both picture and
    // text.
    return fmt::format("{0}_{1}", EnumName(skin.robotType), EnumName(skin.skinType));
}

// A robot without an entry has nothing equipped. It is checked first because at would throw for
// it.
bool IsEquipped(const RobotSkin& skin) {
    const std::map<RobotType, RobotSkin>& equipped = Zarn_PlayerData::instance->selectdRobotSkins;
    return equipped.contains(skin.robotType) && equipped.at(skin.robotType) == skin;
}

bool IsOwned(const RobotSkin& skin) {
    return Zarn_PlayerData::instance->IsHaveSkin(skin.skinID);
}

// Returns a copy. A robot without skin data gives an empty list, for which OnChangeRobot hides the
// skin panel.
std::vector<RobotSkin> SkinsOf(RobotType type) {
    const std::map<RobotType, Ref<RobotSkinObject>>& skinDatas = Managers::Data().SkinDatas;
    return skinDatas.contains(type) ? skinDatas.at(type)->RobotSkins : std::vector<RobotSkin>{};
}

}  // namespace

REGISTER_TYPE(HangarScene_UI, UI_Scene);
void HangarScene_UI::Describe(Description<HangarScene_UI>& type) {
    type.Field("activeEquipButtonColor", &HangarScene_UI::activeEquipButtonColor)
        .Field("inActiveEquipButtonColor", &HangarScene_UI::inActiveEquipButtonColor);
}

void HangarScene_UI::Init() {
    UI_Scene::Init();
    Bind<Picture, Textures>();
    Bind<Sprite, Sprites>();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    lobbyScene = LobbyScene::Current();
    robotViewSection = Zarn_LobbyRobotViewSection::S;

    GetButton(Buttons::Equip_Btn)->onClick.Add(this, [] { Managers::UI().ShowPopupUIAsync<Equip_Popup>(); });
    GetButton(Buttons::Back_Btn)->onClick.Add(this, [this] { OnClose(); });
    GetButton(Buttons::ChangeRobot_Btn_Next)->onClick.Add(this, [this] { OnClickNextRobot(); });
    GetButton(Buttons::ChangeRobot_Btn_Prev)->onClick.Add(this, [this] { OnClickPrevRobot(); });
    GetButton(Buttons::ChangeSkin_Btn_Next)->onClick.Add(this, [this] { OnClickNextSkin(); });
    GetButton(Buttons::ChangeSkin_Btn_Prev)->onClick.Add(this, [this] { OnClickPrevSkin(); });
    // Serves as a sign only. OnChangeSkinType decides when it is seen, and it never becomes
    // clickable.
    GetButton(Buttons::Equipped_Btn)->SetEnabled(false);
    GetButton(Buttons::Buy_Btn)->sceneObject->SetActive(false);
    // Has to come last, because the lobby answers by deactivating this screen.
    lobbyScene->OnLoadedHangarSceneUI();
}

void HangarScene_UI::OnActive() {
    lobbyScene->ChangeToHangarCamera();
    // Run at each opening, so browsing starts again from the equipped skin.
    OnChangeRobot();
}

void HangarScene_UI::OnClose() {
    lobbyScene->ChangeToLobbyCamera();
    Managers::UI().CloseSceneUI(this);
}

void HangarScene_UI::OnClickNextRobot() {
    robotViewSection->OnClickNextModelBtn();
    OnChangeRobot();
}

void HangarScene_UI::OnClickPrevRobot() {
    robotViewSection->OnClickPrevModelBtn();
    OnChangeRobot();
}

// Expects robotViewSection to have moved to the new model already.
void HangarScene_UI::OnChangeRobot() {
    const RobotType type = robotViewSection->SelectRobotType();
    GetSprite(Sprites::RobotName)->SetName(RobotNamePlate(type));
    currentSkins = SkinsOf(type);
    GetSprite(Sprites::EquipSkinUI_BG)->sceneObject->SetActive(!currentSkins.empty());
    // The index and currentSkin still belong to the previous robot then, which is why
    // ConfirmChangeRobotSkin checks the list too.
    if (currentSkins.empty()) return;

    // Without an equipped skin the index wraps around to the first, which is the one that the model wears.
    Browse(static_cast<int>(std::ranges::find_if(currentSkins, IsEquipped) - currentSkins.begin()));
    GetLabel(Labels::SkinName_Label)->SetText(Localized(KeyOf(currentSkin)));
}

// Wraps around at both ends. With three skins, -1 becomes (-1 + 3) % 3 = 2, and 3 becomes 0. The
// list must not be empty, as its size is the divisor, and the index may not lie further below zero
// than that size.
void HangarScene_UI::Browse(int index) {
    const int count = static_cast<int>(currentSkins.size());
    currentSelectedRobotSkinIndex = (index + count) % count;
    currentSkin = currentSkins.at(currentSelectedRobotSkinIndex);
    GetSprite(Sprites::Skin_Sprite)->SetName(KeyOf(currentSkin));
    OnChangeSkinType();
}

// Shows either the Equipped or the Equip button, never both. An equipped skin counts as owned
// whatever the inventory says. One that is not owned shows the lock and a greyed, disabled Equip
// button.
void HangarScene_UI::OnChangeSkinType() const {
    const bool isEquipped = IsEquipped(currentSkin);
    const bool isOwned = isEquipped || IsOwned(currentSkin);
    GetButton(Buttons::Equipped_Btn)->sceneObject->SetActive(isEquipped);
    GetSprite(Sprites::Lock_Sprite)->sceneObject->SetActive(!isOwned);

    // A disabled button dims its own label.
    const Ref<Button> equip = GetButton(Buttons::Equip_Btn);
    equip->sceneObject->SetActive(!isEquipped);
    equip->SetEnabled(isOwned);
    equip->GetSprite()->SetColor(isOwned ? activeEquipButtonColor : inActiveEquipButtonColor);
}

void HangarScene_UI::ConfirmChangeRobotSkin() {
    const RobotSkin skin = currentSkin;
    // Ownership is checked again here and does not rest on the button's state.
    if (currentSkins.empty() || !IsOwned(skin)) return;
    Zarn_PlayerData::instance->selectdRobotSkins[skin.robotType] = skin;
    // Stores the position in the robot's skin list and not the skin's ID, so a stored number
    // points to another skin if that list is reordered.
    Settings::SetInt(SettingKey::Skin(skin.robotType), currentSelectedRobotSkinIndex);
    robotViewSection->CreateRobot(skin.robotType, skin.skinType);
    // Finds the skin again, now as the equipped one, which swaps the Equip button for the Equipped
    // sign.
    OnChangeRobot();
}

REGISTER_TYPE(Equip_Popup, UI_Popup);

void Equip_Popup::Init() {
    // Local to this method, because the hangar's enums above have the same names but other
    // members.
    enum class Labels { ConfirmMsg_Label, Yes_Label, No_Label };
    enum class Buttons { Yes_Btn, No_Btn };
    enum class Sprites { BG, Block };
    UI_Popup::Init();
    Bind<Label, Labels>();
    Bind<Button, Buttons>();
    Bind<Sprite, Sprites>();
    GetButton(Buttons::Yes_Btn)->onClick.Add(this, [this] {
        // The screen is looked up at the click, so it must still be there while the popup is open.
        Scenes::FindFirst<HangarScene_UI>()->ConfirmChangeRobotSkin();
        ClosePopupUI();
    });
    GetButton(Buttons::No_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });
}

REGISTER_TYPE(HangarUI_Popup, UI_Popup);
