/*
 * Opens the shop in stages and tracks its loading as a set of bits. Open puts up the fade and then
 * the loading popup, starts the screen, and waits until the screen and its four lists have each
 * reported their bit. Only then does it choose a tab, close the popups and let the back key work.
 * Purchases arrive through a static method that updates the player data whether or not the screen
 * still exists.
 */
#include "shop/ShopScene.h"

#include <bit>
#include <limits>

#include "engine/content/Description.h"
#include "engine/graphics/Camera.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/popups/Fade_Popup.h"
#include "frontend/popups/Loading_Popup.h"
#include "shop/ShopScene_UI.h"

using Zarn::Shop::ObjectType;

namespace {

constexpr float kFadeSeconds = 1;

ObjectType RequestedTab() {
    if (!Settings::Has(SettingKey::kShopEnterKey)) {
        Settings::SetString(SettingKey::kShopEnterKey, EnumName(ObjectType::Battery));
    }
    // "Gold" opens the gold tab; a name that matches no category opens the battery tab.
    return EnumFromName<ObjectType>(Settings::GetString(SettingKey::kShopEnterKey)).value_or(ObjectType::Battery);
}

}  // namespace

REGISTER_TYPE(ShopScene, BaseScene);
void ShopScene::Describe(Description<ShopScene>& type) {
    type.Operation("OnBatteryScrollViewInitialized", &ShopScene::OnBatteryScrollViewInitialized)
        .Operation("OnGoldScrollViewInitialized", &ShopScene::OnGoldScrollViewInitialized)
        .Operation("OnSkinScrollViewInitialized", &ShopScene::OnSkinScrollViewInitialized)
        .Operation("OnEmoticonScrollViewInitialized", &ShopScene::OnEmoticonScrollViewInitialized)
        .Operation("OnShopSceneUIInitialized", &ShopScene::OnShopSceneUIInitialized);
}

void ShopScene::OnStart() {
    SceneType = Define::Scene::Shop;
    StartRoutine(Open());
}

Routine ShopScene::Open() {
    UIManager& ui = Managers::UI();
    ui.ShowPopupUIAsync<Fade_Popup>({}, /*isAddTop=*/true, /*ignoreBackBtn=*/true);
    // The popup is created asynchronously, so it may be missing at first and then present but not
    // ready. Both are checked before it is used.
    co_await WaitUntil([&ui] { return ui.GetPopupUI<Fade_Popup>() && ui.GetPopupUI<Fade_Popup>()->isInit; });
    const Ref<Fade_Popup> fade = ui.GetPopupUI<Fade_Popup>();
    fade->FadeIn(kFadeSeconds, std::numeric_limits<float>::max());

    ui.ShowPopupUIAsync<Loading_Popup>({}, /*isAddTop=*/false, /*ignoreBackBtn=*/true);
    co_await WaitUntil([&ui] { return ui.GetPopupUI<Loading_Popup>() && ui.GetPopupUI<Loading_Popup>()->IsInit; });
    fade->IsStartRightAway = true;
    // Nothing is loaded here for this bit: the catalogue comes from ShopDataManager::Init, which
    // the lobby has called.
    load |= Loads::ShopData;
    ui.ShowSceneUIAsync<ShopScene_UI>();
    co_await WaitUntil([this] { return IsDone(); });

    // The screen reports its bit from its own Init and the lists theirs once built, so after the
    // wait there is something to show.
    ShopScene_UI::Current()->ShowItemList(RequestedTab());
    ui.CloseAllPopupUI();
    isOpen_ = true;
}

void ShopScene::Clear() {
    // Goes first, because the screen is found through the managers that the next line clears.
    if (const Ref<ShopScene_UI> screen = ShopScene_UI::Current()) screen->Clear();
    Managers::Clear();
    if (const Ref<Camera> camera = Camera::Main()) camera->SetEnabled(false);
}

float ShopScene::Progress() const {
    // Counts bits, so gaps in their numbering do not matter and a repeated report adds nothing.
    // ShopData and BatteryScrollView give 9, which has two bits of six, or about 0.33.
    return static_cast<float>(std::popcount<unsigned>(load)) / static_cast<float>(std::popcount<unsigned>(Loads::All));
}

void ShopScene::RenewShopItemState(EShopPurchase itemType, int itemID) {
    const Ref<ShopScene_UI> screen = ShopScene_UI::Current();
    if (itemType == EShopPurchase::Skin) {
        // The player data comes before the screen, as the cells read ownership from it. Other item
        // types change nothing here.
        Zarn_PlayerData::instance->RenewRobotSkinData(itemID);
        if (screen) screen->OnPurchasedRobotSkin(itemID);
    } else if (itemType == EShopPurchase::Emoticon) {
        Zarn_PlayerData::instance->RenewEmoticonData(itemID);
        if (screen) screen->OnPurchasedEmoticon(itemID);
    }
}
