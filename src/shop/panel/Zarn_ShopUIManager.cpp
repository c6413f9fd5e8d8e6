/*
 * Switches a shop panel between four categories and, for skins and emoticons, between robots. A
 * category tap goes through OpenCategory, and only a real change goes on to ShowSkins or
 * ShowEmoticons, which mark the sub-tab, switch the list and record the robot. Windows that are
 * faded in are put into Zarn_UILayerManager's queue, and Escape or the hide and close buttons take
 * them out again. The balances are written in OnStart, so Zarn_PlayerData has to exist by then.
 */
#include "shop/panel/Zarn_ShopUIManager.h"

#include "engine/content/Description.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/options/LocalSettings.h"
#include "foundation/ui/Zarn_UILayerManager.h"
#include "foundation/util/Zarn_Utils.h"
#include "shop/ItemScrollViews.h"

namespace {

constexpr int kChosenTabDepth = 2;

}  // namespace

REGISTER_TYPE(Zarn_ShopUIManager, Component);
void Zarn_ShopUIManager::Describe(Description<Zarn_ShopUIManager>& type) {
    using Self = Zarn_ShopUIManager;
    type.Field("batteryShopGO", &Self::batteryShopGO)
        .Field("goldShopGO", &Self::goldShopGO)
        .Field("robotSkinShopGO", &Self::robotSkinShopGO)
        .Field("emoticonShopGO", &Self::emoticonShopGO)
        .Field("optionGO", &Self::optionGO)
        .Field("purchaseConfirmPopupPanel", &Self::purchaseConfirmPopupPanel)
        .Field("notEnoughAssetNoticePanel", &Self::notEnoughAssetNoticePanel)
        .Field("skinItemScrollView", &Self::skinItemScrollView)
        .Field("emoticonItemScrollView", &Self::emoticonItemScrollView)
        .Field("batteryBtn", &Self::batteryBtn)
        .Field("goldBtn", &Self::goldBtn)
        .Field("skinBtn", &Self::skinBtn)
        .Field("emoticonBtn", &Self::emoticonBtn)
        .Field("skinTapButtons", &Self::skinTapButtons)
        .Field("emoticonTapButtons", &Self::emoticonTapButtons)
        .Field("batteryLabel", &Self::batteryLabel)
        .Field("diamondLabel", &Self::diamondLabel)
        .Field("goldLabel", &Self::goldLabel);
    type.Operation("ShopDataLoadDoneCallback", &Self::ShopDataLoadDoneCallback)
        .Operation("OnClickBatteryShopTap", &Self::OnClickBatteryShopTap)
        .Operation("OnClickGoldShopTap", &Self::OnClickGoldShopTap)
        .Operation("OnClickRobotSkinShopTap", &Self::OnClickRobotSkinShopTap)
        .Operation("OnClickEmoticonShopTap", &Self::OnClickEmoticonShopTap)
        .Operation("OnClickZarnSkinTapButton", &Self::OnClickZarnSkinTapButton)
        .Operation("OnClickRirorarSkinTapButton", &Self::OnClickRirorarSkinTapButton)
        .Operation("OnClickRorevSkinTapButton", &Self::OnClickRorevSkinTapButton)
        .Operation("OnClickDivezoSkinTapButton", &Self::OnClickDivezoSkinTapButton)
        .Operation("OnClickZarnEmoticonTapButton", &Self::OnClickZarnEmoticonTapButton)
        .Operation("OnClickRirorarEmoticonTapButton", &Self::OnClickRirorarEmoticonTapButton)
        .Operation("OnClickRorevEmoticonTapButton", &Self::OnClickRorevEmoticonTapButton)
        .Operation("OnClickDivezoEmoticonTapButton", &Self::OnClickDivezoEmoticonTapButton)
        .Operation("OnPressdownShowWindowButton", &Self::OnPressdownShowWindowButton)
        .Operation("OnPressdownHideButton", &Self::OnPressdownHideButton)
        .Operation("OnPressdownPopupWindowButton", &Self::OnPressdownPopupWindowButton)
        .Operation("OnPressdownCloseButton", &Self::OnPressdownCloseButton);
}

void Zarn_ShopUIManager::OnStart() {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    // The battery label shows the count over the maximum, so 3 of 5 reads "3/5"; the other two
    // balances are formatted by Zarn_Utils.
    batteryLabel->SetText(fmt::format("{}/{}", player->batteryCount, Zarn_PlayerData::maxBetteryCount));
    SetDiamondCountLabel(player->diamondCount);
    SetGoldCountLabel(player->goldCount);
}

void Zarn_ShopUIManager::OnFixedUpdate() {
    // The queue is checked first, because the result of Dequeue is used at once. Each press hides
    // one window, and only by fading it: its object stays active.
    if (!Input::WentDown(Key::Escape) || Zarn_UILayerManager::instance->Empty()) return;
    Zarn_UILayerManager::instance->Dequeue()->Get<Panel>()->SetAlpha(0);
}

void Zarn_ShopUIManager::ShopDataLoadDoneCallback() {
    // With nothing saved the battery category opens. A value other than these two opens nothing
    // here and leaves the categories as they are.
    const std::string category = Settings::GetString(SettingKey::kShopEnterKey, "Battery");
    if (category == "Battery") OnClickBatteryShopTap();
    if (category == "Skin") OnClickRobotSkinShopTap();
}

void Zarn_ShopUIManager::SetDiamondCountLabel(double count) const {
    diamondLabel->SetText(Zarn_Utils::GetDiamondCountLabel(count));
}

void Zarn_ShopUIManager::SetGoldCountLabel(double count) const {
    goldLabel->SetText(Zarn_Utils::GetGoldCountLabel(count));
}

// Updates the player's data and then disables the item's entry in its list, so that ownership and
// display stay in step. The kind decides which data and which list are meant; a battery matches
// neither branch and changes nothing.
void Zarn_ShopUIManager::RenewShopItemState(EShopPurchase itemType, int itemID) const {
    if (itemType == EShopPurchase::Emoticon) {
        Zarn_PlayerData::instance->RenewEmoticonData(itemID);
        emoticonItemScrollView->SetDisabledItemByID(itemID);
    } else if (itemType == EShopPurchase::Skin) {
        Zarn_PlayerData::instance->RenewRobotSkinData(itemID);
        skinItemScrollView->SetDisabledItemByID(itemID);
    }
}

// With gold open, a first tap on skins activates robotSkinShopGO alone, raises skinBtn and returns
// true. A second tap returns false, so the caller leaves the chosen robot as it is.
bool Zarn_ShopUIManager::OpenCategory(Ref<SceneObject> content, Ref<Sprite> tab) const {
    // Read before the loop, which sets the very state that is asked about.
    const bool wasOpen = content->IsActiveSelf();
    // This runs even if the category was open, so other contents that a scene left active are
    // switched off as well.
    for (const auto& each : {batteryShopGO, goldShopGO, robotSkinShopGO, emoticonShopGO})
        each->SetActive(each == content);
    if (wasOpen) return false;
    for (const auto& each : {batteryBtn, goldBtn, skinBtn, emoticonBtn})
        each->depth = each == tab ? kChosenTabDepth : 0;
    return true;
}

void Zarn_ShopUIManager::OnClickRobotSkinShopTap() {
    // The list opens with currSelectedSkinType, which the sub-tabs do not change. At its initial
    // value, coming back from gold shows Rirorar again, even if Divezo was chosen before.
    if (OpenCategory(robotSkinShopGO, skinBtn)) ShowSkins(currSelectedSkinType);
}

void Zarn_ShopUIManager::OnClickEmoticonShopTap() {
    if (OpenCategory(emoticonShopGO, emoticonBtn)) ShowEmoticons(currSelectedSkinType);
}

// The mark, the list and curTapRobotType have to change together: Zarn_ShopConfirmPopupPanel
// compares a skin's robot with that field and passes over a skin that does not match.
void Zarn_ShopUIManager::ShowSkins(Robot robot) {
    Zarn::Shop::MarkRobotTab(skinTapButtons, robot);
    skinItemScrollView->OnClickSkinTapButton(robot);
    curTapRobotType = robot;
}

void Zarn_ShopUIManager::ShowEmoticons(Robot robot) {
    Zarn::Shop::MarkRobotTab(emoticonTapButtons, robot);
    emoticonItemScrollView->OnClickEmoticonTapButton(robot);
    // The same field that ShowSkins writes, so it names the robot chosen last in either category.
    curTapRobotType = robot;
}

// The window needs a Panel of its own. It joins the queue here so that Escape can find it.
void Zarn_ShopUIManager::OnPressdownShowWindowButton(Ref<SceneObject> window) {
    window->Get<Panel>()->SetAlpha(1);
    Zarn_UILayerManager::instance->Enqueue(window);
}

void Zarn_ShopUIManager::OnPressdownHideButton(Ref<SceneObject> window) {
    window->Get<Panel>()->SetAlpha(0);
    // Taken out of the queue too, or a later Escape would be spent on a window that is already
    // hidden.
    Zarn_UILayerManager::instance->RemoveUI(window);
}

void Zarn_ShopUIManager::OnPressdownPopupWindowButton(Ref<SceneObject> window) {
    window->SetActive(true);
    OnPressdownShowWindowButton(window);
}

void Zarn_ShopUIManager::OnPressdownCloseButton(Ref<SceneObject> window) {
    // Switching the object off is not enough: the call below also takes the window out of the
    // queue.
    window->SetActive(false);
    OnPressdownHideButton(window);
}
