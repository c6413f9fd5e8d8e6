/*
 * Runs the lobby from its loading screen onwards. OnStart launches Open, which waits for the
 * pieces, shows the main screen, plays the tutorial if it is still due and then goes online. The
 * pieces load asynchronously and report back through the OnLoaded methods, which collect one bit
 * each in loads; IsDone holds once all seven are set. Afterwards the screens use this scene to
 * switch between the robot cameras.
 */
#include "frontend/lobby/LobbyScene.h"

#include <limits>

#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/options/MatchMode.h"
#include "frontend/collections/AchScene_UI.h"
#include "frontend/collections/EmoticonScene_UI.h"
#include "frontend/collections/ModuleScene_UI.h"
#include "frontend/lobby/HangarScene_UI.h"
#include "frontend/lobby/LobbyMusic.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "frontend/lobby/Zarn_LobbyRobotViewSection.h"
#include "frontend/popups/Fade_Popup.h"
#include "frontend/popups/Loading_Popup.h"
#include "frontend/popups/ShellPopups.h"
#include "frontend/social/CustomRoomManagement.h"
#include "match/tutorial/TutorialData.h"
#include "network/PacketTransmission.h"
#include "shop/BatteryCharge.h"
#include "shop/ShopDataManager.h"
#include "wire/ItemIds.h"

namespace {

constexpr float kFadeSeconds = 0.3F;
constexpr int kLastTutorialExplanation = 22;
constexpr float kCameraSizeAt4To3 = 2.6F;
constexpr float kCameraSizeAt16To9 = 2.3F;

template <class Screen>
void HideScreen() {
    // The search includes inactive objects, so a screen that is already hidden is found as well.
    Scenes::FindFirst<Screen>(Inactive::Include)->sceneObject->SetActive(false);
}

// Reminds a player who owns the battery package but has not yet collected its benefit.
void AnnounceBenefit() {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    if (player->IsHavePackage(ItemId::kBatteryPackage) && !player->IsGetBenefit(ItemId::kBatteryPackage)) {
        Managers::UI().ShowPopupUIAsync<UI_Popup>("BenefitAlarm_Popup");
    }
}

}  // namespace

REGISTER_TYPE(LobbyScene, BaseScene);
void LobbyScene::Describe(Description<LobbyScene>& type) {
    type.Field("robotInLobbyCamera", &LobbyScene::robotInLobbyCamera)
        .Field("robotInHangarCamera", &LobbyScene::robotInHangarCamera);
}

Ref<LobbyScene> LobbyScene::Current() {
    return Managers::Scene().CurrentScene().As<LobbyScene>();
}

// Clears the choices that an earlier match may have left in the settings, before anything else in
// the lobby runs.
void LobbyScene::OnStart() {
    Settings::SetInt(SettingKey::kTrainingMode, 0);
    Settings::SetInt(SettingKey::kIsCustomGame, 0);
    Settings::SetInt(SettingKey::kCustomRoomID, LocalSettings::kNoRoom);
    SceneType = Define::Scene::Lobby;
    StartRoutine(Open());
}

void LobbyScene::OnUpdate() {
    // The order matters: HandleBackKey acts on the key, so it may be asked only in the frame of
    // the press. The exit popup appears only if nothing else used the key.
    if (!Input::WentDown(Key::Escape) || Managers::UI().HandleBackKey()) return;
    Managers::UI().ShowPopupUIAsync<Exit_Popup>(this, [this](Ref<Exit_Popup> popup) { exitPopup = popup; });
}

Routine LobbyScene::Open() {
    co_await BuildBehindLoadingScreen();
    Managers::UI().ShowSceneUI<LobbyScene_UI>();
    AnnounceBenefit();
    // The online services wait for this, so nothing from them is started during the tutorial.
    if (!MatchMode::IsTutorialDone()) co_await FinishTutorial();
    GoOnline();
}

Routine LobbyScene::BuildBehindLoadingScreen() {
    UIManager& ui = Managers::UI();
    ui.ShowPopupUIAsync<Fade_Popup>({}, /*isAddTop=*/true, /*ignoreBackBtn=*/true);
    // The popup loads asynchronously: it has to exist first and then finish its own setup before
    // it can be used.
    co_await WaitUntil([&ui] { return ui.GetPopupUI<Fade_Popup>() && ui.GetPopupUI<Fade_Popup>()->isInit; });
    const Ref<Fade_Popup> fade = ui.GetPopupUI<Fade_Popup>();
    // The largest float stands for no time limit. The fade is released by IsStartRightAway, once
    // the loading popup is ready behind it.
    fade->FadeIn(kFadeSeconds, std::numeric_limits<float>::max());

    // Not added on top, so the fade stays in front of it.
    ui.ShowPopupUIAsync<Loading_Popup>({}, /*isAddTop=*/false);
    co_await WaitUntil([&ui] { return ui.GetPopupUI<Loading_Popup>() && ui.GetPopupUI<Loading_Popup>()->IsInit; });
    fade->IsStartRightAway = true;
    // Only now, so that the screens are built out of sight.
    Init();
    LobbyMusic::LoadAndPlay(this);
    // A fade that is already gone counts as finished; otherwise this would wait for good.
    co_await WaitUntil([this, fade] { return IsDone() && (!fade || fade->IsDone); });
}

Routine LobbyScene::FinishTutorial() {
    if (TutorialData::S) {
        co_await TutorialData::S->ExplainThrough(kLastTutorialExplanation);
        TutorialData::S->sceneObject->Destroy();
    }
    // Written after the last explanation, so a player who leaves midway gets the tutorial again.
    // It is also written when there is no TutorialData.
    Settings::SetInt(SettingKey::kTutorialDone, 1);
}

void LobbyScene::GoOnline() {
    customRoomManagement = sceneObject->Add<CustomRoomManagement>();
    PacketTransmission::SendFriendRequestListPacket();
    if (const Ref<BatteryCharge> charger = BatteryCharge::Instance()) charger->Init();
}

void LobbyScene::Init() {
    Zarn::Shop::ShopDataManager::instance->Init();
    FitCameras();

    UIManager& ui = Managers::UI();
    ui.ShowSceneUIAsync<LobbyScene_UI>();
    ui.ShowSceneUIAsync<AchScene_UI>();
    ui.ShowSceneUIAsync<HangarScene_UI>();
    ui.ShowSceneUIAsync<ModuleScene_UI>();
    ui.ShowSceneUIAsync<EmoticonScene_UI>();

    Zarn_LobbyRobotViewSection::S->Init();
    // This piece has no report of its own, so its bit is set as soon as its Init returns.
    loads |= Loads::RobotViewSection;
}

void LobbyScene::FitCameras() const {
    // 14 : 9 lies halfway between 4 : 3 and 16 : 9.
    const Vector2 screen = Application::ScreenSize();
    // Compares the ratios without dividing. 1024 x 768 gives 9216 < 10752 and so 2.6; 1920 x 1080
    // gives 17280 against 15120 and so 2.3. The larger size makes up for the width that a narrower
    // screen lacks.
    const float size = screen.x * 9 < screen.y * 14 ? kCameraSizeAt4To3 : kCameraSizeAt16To9;
    robotInHangarCamera->Get<Camera>()->orthographicSize = size;
    robotInLobbyCamera->Get<Camera>()->orthographicSize = size;
}

void LobbyScene::Clear() {
    Managers::Clear();
    Zarn_LobbyRobotViewSection::S->Clear();
    if (const Ref<Camera> camera = Camera::Main()) camera->SetEnabled(false);
    SetOffAllRobotCameras();
}

void LobbyScene::OnLoaded(int piece, const char* what) {
    // Setting a bit twice changes nothing, so a repeated report does not distort the progress. All
    // seven bits together make 127.
    loads |= piece;
    Log::Info("Load {} UI", what);
}

void LobbyScene::OnLoadedAchSceneUI() {
    OnLoaded(Loads::AchScene_UI, "AchScene");
    HideScreen<AchScene_UI>();
}

void LobbyScene::OnLoadedModuleSceneUI() {
    OnLoaded(Loads::ModuleScene_UI, "ModuleScene");
    HideScreen<ModuleScene_UI>();
}

void LobbyScene::OnLoadedHangarSceneUI() {
    OnLoaded(Loads::HangarScene_UI, "Hangar");
    HideScreen<HangarScene_UI>();
}

void LobbyScene::OnLoadedEmoticonSceneUI() {
    OnLoaded(Loads::EmoticonScene_UI, "Emoticon");
    HideScreen<EmoticonScene_UI>();
}

void LobbyScene::OnLoadedLobbySceneUI() {
    OnLoaded(Loads::LobbyScene_UI, "LobbyScene");
    // Requested only now because the bar looks up the main screen in its Init. Its own bit
    // therefore comes after this one.
    Managers::Resource().InstantiateAsync("UI/LobbyScene_AssetUI", this, [](Ref<SceneObject> bar) {
        bar->SetParent(UIManager::Root(), Keep::LocalPose);
    });
}

void LobbyScene::OnLoadedAssetUI() {
    OnLoaded(Loads::LobbyScene_AssetUI, "Asset");
}

void LobbyScene::ReturnToMainScreen() const {
    Managers::UI().CloseSceneUI();
    Managers::UI().ShowSceneUI<LobbyScene_UI>();
    // The hangar may have been the screen left, and its camera would otherwise stay on.
    ChangeToLobbyCamera();
}

// At most one of the two stays active. A null camera matches neither and so turns both off.
void LobbyScene::UseCamera(Ref<SceneObject> camera) const {
    robotInLobbyCamera->SetActive(camera == robotInLobbyCamera);
    robotInHangarCamera->SetActive(camera == robotInHangarCamera);
}

REGISTER_TYPE(LobbySceneUIManager, Component);
void LobbySceneUIManager::Describe(Description<LobbySceneUIManager>& type) {
    type.Operation("OnClickedLobbySceneStartBtn", &LobbySceneUIManager::OnClickedLobbySceneStartBtn);
}

// Without the main screen no match starts, and the error is only logged.
void LobbySceneUIManager::OnClickedLobbySceneStartBtn() const {
    if (const Ref<LobbyScene_UI> screen = Managers::UI().GetSceneUI<LobbyScene_UI>()) return screen->OnClickStartGame();
    Log::Error("Not Find LobbyScene_UI");
}
