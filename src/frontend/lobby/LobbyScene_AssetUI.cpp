/*
 * Keeps a bar with gold, diamonds and battery above the lobby's screens. Init fills it from the
 * player data and then reports to LobbyScene, whose loading waits for it. After that the counts
 * change only when a setter is called, while OnUpdate rewrites the charging time every frame. The
 * battery count also drives the outline of the main screen's start button.
 */
#include "frontend/lobby/LobbyScene_AssetUI.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/util/Zarn_Utils.h"
#include "frontend/lobby/LobbyScene.h"
#include "frontend/lobby/LobbyScene_UI.h"
#include "shop/BatteryCharge.h"

namespace {

enum class Labels { Money_Label, Diamond_Label, Battery_Label, BatteryTime_Label };
enum class Buttons { AddBattery_Btn, AddGold_Btn, ShowBatteryChargeTime_Btn };
enum class SceneObjects { BatteryDecrease_Label, BatteryTime_BG, InputBlock };

// Above the screens and below the popups.
constexpr int kDepth = 100;
// Shown while no charge timer is running.
constexpr const char* kWholeChargeTime = "40:00";

}  // namespace

REGISTER_TYPE(LobbyScene_AssetUI, UIBase);

void LobbyScene_AssetUI::OpenShop(const char* tab) {
    // Stored before the scene changes, so that the shop finds the wanted tab when it opens.
    Settings::SetString(SettingKey::kShopEnterKey, tab);
    Managers::Scene().LoadSceneAsync(Define::Scene::Shop);
}

void LobbyScene_AssetUI::Init() {
    Log::Info("Init Asset UI");
    // Must be set before the setters below are called, since they do nothing without it.
    isInit = true;
    Bind<Label, Labels>();
    Bind<Button, Buttons>();
    Bind<SceneObject, SceneObjects>();
    // SetBatteryCountLabel needs this screen, so it is looked up before the counts are filled in.
    // It may be inactive at this point.
    lobbyScene_UI = Scenes::FindFirst<LobbyScene_UI>(Inactive::Include);
    sceneObject->GetOrAdd<Panel>()->depth = kDepth;

    GetButton(Buttons::AddBattery_Btn)->onClick.Add(this, [] { OpenShop(kBatteryTab); });
    GetButton(Buttons::AddGold_Btn)->onClick.Add(this, [] { OpenShop(kGoldTab); });
    GetButton(Buttons::ShowBatteryChargeTime_Btn)->onClick.Add(this, [this] { ShowBatteryChargeTime(); });

    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    SetDiamondCountLabel(player->diamondCount);
    SetGoldCountLabel(player->goldCount);
    SetBatteryCountLabel(player->batteryCount);

    GetSceneObject(SceneObjects::BatteryTime_BG)->SetActive(false);
    GetSceneObject(SceneObjects::BatteryDecrease_Label)->SetActive(false);
    GetSceneObject(SceneObjects::InputBlock)->SetActive(false);
    // Comes last, because this report can complete the loading and bring the lobby into view.
    LobbyScene::Current()->OnLoadedAssetUI();
}

void LobbyScene_AssetUI::OnUpdate() {
    const Ref<BatteryCharge> charger = BatteryCharge::Instance();
    // Without a charger the label keeps its last text.
    if (!charger) return;
    const auto& timer = charger->timer;
    GetLabel(Labels::BatteryTime_Label)->SetText(timer.IsStartTimer() ? timer.ToString() : kWholeChargeTime);
}

void LobbyScene_AssetUI::SetGoldCountLabel(double count) const {
    if (isInit) GetLabel(Labels::Money_Label)->SetText(Zarn_Utils::GetGoldCountLabel(count));
}

void LobbyScene_AssetUI::SetDiamondCountLabel(double count) const {
    if (isInit) GetLabel(Labels::Diamond_Label)->SetText(Zarn_Utils::GetDiamondCountLabel(count));
}

void LobbyScene_AssetUI::SetBatteryCountLabel(int count) const {
    // The screens go a little before the scene does.
    if (!isInit || !lobbyScene_UI) return;
    // The count is not capped, so one above the maximum is shown as it is.
    GetLabel(Labels::Battery_Label)->SetText(fmt::format("{0}/{1}", count, Zarn_PlayerData::maxBetteryCount));
    // A count of 0 takes the outline off the start button; a single battery brings it back.
    if (count > 0) {
        lobbyScene_UI->ShowStartGameBtnOutline();
    } else {
        lobbyScene_UI->HideStartGameBtnOutline();
    }
}

void LobbyScene_AssetUI::SetOnInputBlock() const {
    GetSceneObject(SceneObjects::InputBlock)->SetActive(true);
}

void LobbyScene_AssetUI::ShowBatteryChargeTime() const {
    const Ref<SceneObject> countdown = GetSceneObject(SceneObjects::BatteryTime_BG);
    // Flips the object's own flag, whatever its parents' state. OnUpdate writes the label even
    // while it is hidden, so the time is current when it opens.
    countdown->SetActive(!countdown->IsActiveSelf());
}
