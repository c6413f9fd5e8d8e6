/*
 * Runs the lobby's main screen: it shows the player's name, level, experience and picture, keeps
 * the achievement mark current, and turns taps into popups, other screens, server requests or the
 * start of a match. Init binds the widgets, wires the buttons and finds the robot stage, and the
 * other methods rely on that having happened. A match starts in OnClickStartGame, which checks the
 * battery and blocks input, and continues in LeaveForMatch, which loads the game scene after a
 * pause. Player data is read from the shared player object each time, not from a copy kept here.
 */
#include "frontend/lobby/LobbyScene_UI.h"

#include <span>

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/data/DBManager.h"
#include "foundation/data/SystemInfoManager.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/collections/AchScene_UI.h"
#include "frontend/collections/EmoticonScene_UI.h"
#include "frontend/collections/ModuleScene_UI.h"
#include "frontend/lobby/HangarScene_UI.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/lobby/LobbyScene_AssetUI.h"
#include "frontend/lobby/Zarn_LobbyRobotViewSection.h"
#include "frontend/social/CustomRoomManagement.h"
#include "network/PacketTransmission.h"
#include "wire/ItemIds.h"

namespace {

enum class Sliders { EXP_Slider };
enum class Sprites {
    Nickname_Sprtie,
    RobotName,
    Hanger_Icon,
    Module_Icon,
    Ach_Icon,
    Emoticon_Icon,
    Rank_Icon,
    Shop_Icon,
    ExclamationMark,
    ExclamationMark_Icon,
    EXP_Slider,
};
enum class Buttons {
    Hanger_Btn,
    Module_Btn,
    Ach_Btn,
    Emoticon_Btn,
    ChangeRobot_Btn_Prev,
    ChangeRobot_Btn_Next,
    StartGame_Btn,
    Option_Btn,
    Shop_Btn,
    Training_Btn,
    RobotInfo_Btn,
    Profile_Btn,
    ProfilePicture_Btn,
    Friends_Btn,
    CustomRoom_Btn,
};
enum class Labels { NickName_Label, GameStart_Label, Training_Label, Level_Label, CustomRoon_Label };

// Buttons whose whole job is to open a popup. WireButtons loops over this table, so another one
// needs just a row here and its enumerator in Buttons.
constexpr std::pair<Buttons, const char*> kPopupButtons[] = {
    {Buttons::Option_Btn, "SystemOption_Popup"},
    {Buttons::Training_Btn, "TrainingMap_Popup"},
    {Buttons::RobotInfo_Btn, "RobotInfo_Popup"},
    {Buttons::Profile_Btn, "MyProfile_Popup"},
    {Buttons::ProfilePicture_Btn, "ProfilePictureSetup_Popup"},
};

constexpr float kSettleSeconds = 0.2F;
constexpr float kSaluteSeconds = 2;

// Checks the entries at the front of the list, up to the given limit. The limit is capped at the
// list's size because span::first with a larger count is undefined: with 5 entries and a limit of
// 8, it takes 5. The comparison is strict: for a goal of 10, a count of 10 passes and 11 does not,
// and an achievement already marked as accomplished is passed over.
bool IsAnyExactlyReached(std::span<const InfoACHCondition> conditions, std::size_t most) {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    return std::ranges::any_of(conditions.first(std::min(most, conditions.size())), [&](const InfoACHCondition& info) {
        return info.condition == player->GetACHProgressCount(info.ID) && !player->IsAccomplishACH(info.ID);
    });
}

}  // namespace

// Rorev's plate differs from its enumerator by more than case, so the names are spelled out here
// and not derived from the enum.
std::string RobotNamePlate(RobotType type) {
    switch (type) {
        case RobotType::Zarn: return "ZARN";
        case RobotType::Rirorar: return "RIRORAR";
        case RobotType::Rorev: return "ZER UZIZU";
        case RobotType::Divezo: return "DIVEZO";
        default: return {};
    }
}

REGISTER_TYPE(LobbyScene_UI, UI_Scene);
void LobbyScene_UI::Describe(Description<LobbyScene_UI>& type) {
    // The string is what a lookup by name has to match, so it must stay the same even if the
    // method is renamed.
    type.Operation("CreateCustomRoomUI", &LobbyScene_UI::CreateCustomRoomUI);
}

void LobbyScene_UI::Init() {
    UI_Scene::Init();
    Bind<Sprite, Sprites>();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    Bind<ProgressBar, Sliders>();
    lobbyScene = LobbyScene::Current();
    // Needs the sprites bound above. The mark stays off until ReportLoaded or OnActive has looked
    // at the achievements.
    HideACHExclamationMark();
    WireButtons();

    // With no stored picture, the button keeps the sprite it already has.
    if (Settings::Has(SettingKey::kProfilePictureInfo)) {
        ChangeProfilePicture(Settings::GetString(SettingKey::kProfilePictureInfo));
    }
    GetLabel(Labels::NickName_Label)->SetText(Label::Escape(Zarn_PlayerData::instance->nickName));
    RenewExpValue();
    // SetStartable uses this outline without a null check, so it must not run before this line.
    startGameBtnOutlieEffect = GetButton(Buttons::StartGame_Btn)->sceneObject->Child("LobbyStart_fix");
    robotViewSection = Scenes::FindFirst<Zarn_LobbyRobotViewSection>();
    StartRoutine(ReportLoaded());
}

void LobbyScene_UI::WireButtons() {
    const auto wire = [this](Buttons button, std::function<void()> action) {
        GetButton(button)->onClick.Add(this, std::move(action));
    };
    for (const auto& [button, popup] : kPopupButtons) {
        // The action outlives the loop, so it keeps its own copy of the pointer. The text itself
        // is a literal and stays valid.
        wire(button, [name = popup] { Managers::UI().ShowPopupUIAsync<UI_Popup>(name); });
    }
    wire(Buttons::Hanger_Btn, [] { Managers::UI().ShowSceneUI<HangarScene_UI>(); });
    wire(Buttons::Ach_Btn, [this] { ShowScreenWithoutRobot<AchScene_UI>(); });
    wire(Buttons::Module_Btn, [this] { ShowScreenWithoutRobot<ModuleScene_UI>(); });
    wire(Buttons::Emoticon_Btn, [this] { ShowScreenWithoutRobot<EmoticonScene_UI>(); });
    wire(Buttons::ChangeRobot_Btn_Next, [this] {
        // Going through RobotView also refills robotViewSection if it was lost, and the name
        // update on the next line reads that field directly.
        RobotView()->OnClickNextModelBtn();
        ChangeRobotNameLabelToSelectedRobot();
    });
    wire(Buttons::ChangeRobot_Btn_Prev, [this] {
        RobotView()->OnClickPrevModelBtn();
        ChangeRobotNameLabelToSelectedRobot();
    });
    wire(Buttons::Shop_Btn, [] { LobbyScene_AssetUI::OpenShop(LobbyScene_AssetUI::kBatteryTab); });
    wire(Buttons::StartGame_Btn, [this] { OnClickStartGame(); });
    // The server's answers open these two windows.
    wire(Buttons::Friends_Btn, PacketTransmission::SendFriendListPacket);
    wire(Buttons::CustomRoom_Btn, [this] {
        // Without a room manager in the scene, the tap does nothing.
        if (lobbyScene->customRoomManagement) lobbyScene->customRoomManagement->SendCreateRoomRequest();
    });
}

// Defined in the .cpp, so it can be instantiated only here. The hangar button does not use it and
// leaves the robot cameras as they are.
template <class Screen>
void LobbyScene_UI::ShowScreenWithoutRobot() const {
    Managers::UI().ShowSceneUI<Screen>();
    lobbyScene->SetOffAllRobotCameras();
}

// Started by Init but finishes after it: the lobby scene hears that this screen is loaded only
// once the pause is over and the mark is set.
Routine LobbyScene_UI::ReportLoaded() {
    co_await WaitSeconds(kSettleSeconds);
    SetExclamationMark(IsHaveAccomplishedACH());
    lobbyScene->OnLoadedLobbySceneUI();
}

void LobbyScene_UI::OnEnable() {
    // The screen can be enabled before Init has bound its sprites and found the robot stage, both
    // of which OnActive uses.
    if (isInit) OnActive();
}

void LobbyScene_UI::OnActive() {
    ChangeRobotNameLabelToSelectedRobot();
    RenewACHExclamationMark();
}

void LobbyScene_UI::OnClickStartGame() {
    // Both checks come before the input block, which is permanent: a refused start would otherwise
    // leave the lobby dead. The pending check covers the two seconds of the salute, when a second
    // call would play it again and load the scene twice.
    if (Zarn_PlayerData::instance->batteryCount <= 0 || leaving_.IsPending()) return;
    Log::Info("StartGame!");
    Scenes::FindFirst<LobbyScene_AssetUI>()->SetOnInputBlock();
    RobotView()->PlayLobbyAnimation();
    // The lobby scene runs the routine, not this screen, and LeaveForMatch is static, so the
    // departure uses nothing that belongs to this object.
    leaving_ = lobbyScene->StartRoutine(LeaveForMatch());
}

// After the robot's salute.
Routine LobbyScene_UI::LeaveForMatch() {
    co_await WaitSeconds(kSaluteSeconds);
    Managers::Scene().LoadSceneAsync(Define::Scene::GameScene);
}

void LobbyScene_UI::SetStartable(bool startable) const {
    startGameBtnOutlieEffect->SetActive(startable);
    GetButton(Buttons::StartGame_Btn)->SetEnabled(startable);
}

void LobbyScene_UI::SetExclamationMark(bool shown) const {
    GetSprite(Sprites::ExclamationMark)->sceneObject->SetActive(shown);
}

Ref<Zarn_LobbyRobotViewSection> LobbyScene_UI::RobotView() {
    if (!robotViewSection) robotViewSection = Scenes::FindFirst<Zarn_LobbyRobotViewSection>();
    return robotViewSection;
}

void LobbyScene_UI::ChangeRobotNameLabelToSelectedRobot() const {
    const std::string plate = RobotNamePlate(robotViewSection->SelectRobotType());
    // An empty plate leaves the previous name on show.
    if (!plate.empty()) GetSprite(Sprites::RobotName)->SetName(plate);
}

// Also writes the level's requirement back to the player as maxExp. At 30 of 120 points the bar
// stands at 0.25; the casts keep integer division from making that 0. A level missing from the
// table gets a maxExp of 0, which skips the division and shows a full bar.
void LobbyScene_UI::RenewExpValue() const {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    const std::map<int, int>& levels = DBManager::instance->infoLevelDict;
    player->maxExp = levels.contains(player->level) ? levels.at(player->level) : 0;
    const float share = player->maxExp > 0 ? static_cast<float>(player->exp) / static_cast<float>(player->maxExp) : 1;
    Get<ProgressBar>(Sliders::EXP_Slider)->SetValue(share);
    RenewLevel();
}

void LobbyScene_UI::RenewLevel() const {
    GetLabel(Labels::Level_Label)->SetText(fmt::format("Lv.{0}", Zarn_PlayerData::instance->level));
}

// Init passes the stored name through here too, which merely stores the same value again.
void LobbyScene_UI::ChangeProfilePicture(const std::string& PAID) const {
    // With no sprites of their own, the other states tint this one.
    GetButton(Buttons::ProfilePicture_Btn)->SetNormalSprite(PAID);
    Settings::SetString(SettingKey::kProfilePictureInfo, PAID);
}

void LobbyScene_UI::CreateCustomRoomUI() const {
    lobbyScene->SetOffAllRobotCameras();
    Managers::UI().ShowPopupUIAsync<UI_Popup>("CustomRoom_Popup");
}

// The daily list is tried first, and the normal one only if nothing was found there. Each list has
// its own limit on how many entries count.
bool LobbyScene_UI::IsHaveAccomplishedACH() {
    const Ref<DBManager> db = DBManager::instance;
    return IsAnyExactlyReached(db->daliyACHConditionInfos, ItemId::kDailyAchievementCount) ||
           IsAnyExactlyReached(db->normalACHConditionInfos, ItemId::kNormalAchievementCount);
}

bool LobbyScene_UI::IsAnyAchHasntBeenRewardedYet() {
    const std::map<int, InfoACHCondition>& goals = SystemInfoManager::instance->achConditionInfos;
    for (const auto& [id, progress] : Zarn_PlayerData::instance->AchievementProgresses) {
        // Skips claimed achievements and those without a known goal; the second test also keeps
        // the at() below from throwing. With a goal of 10, a progress of 12 still counts.
        if (progress.isAccomplishACH || !goals.contains(id)) continue;
        if (progress.achievementProgressCount >= goals.at(id).condition) return true;
    }
    return false;
}
