/*
 * Runs the achievements screen with its two lists, of which one is shown at a time. Init binds the
 * buttons and starts both lists; each reports back through OnListBuilt, and the lobby is told once
 * both are there. Opening the screen chooses the daily tab. When a reward has been claimed,
 * ShowClaimed finds the row, marks it and, if it is visible, plays a sound and a burst over its
 * gold and diamond cells.
 */
#include "frontend/collections/AchScene_UI.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "foundation/managers/Managers.h"
#include "frontend/collections/ACHItem.h"
#include "frontend/collections/ScrollViewItemCreator.h"
#include "frontend/lobby/LobbyScene.h"
#include "presentation/effects/SpriteAnimator.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "wire/ItemIds.h"

namespace {

enum class Buttons { DailyTap_Btn, NormalTap_Btn, Back_Btn };
enum class Lists { DailyACHView, NormalACHView };

constexpr int kDailyList = 1 << 0;
constexpr int kNormalList = 1 << 1;
constexpr int kChosenTabDepth = 3;
constexpr int kOtherTabDepth = 1;
constexpr const char* kRewardSound = "sounds/interface/reward.ogg";

void MarkTab(Ref<Button> tab, bool isChosen) {
    tab->GetSprite()->depth = isChosen ? kChosenTabDepth : kOtherTabDepth;
    tab->SetNormalSprite(isChosen ? "button01_textureless_p" : "button01_textureless_n");
}

}  // namespace

REGISTER_TYPE(AchScene_UI, UI_Scene);

void AchScene_UI::Init() {
    UI_Scene::Init();
    Bind<Button, Buttons>();
    Bind<ScrollViewItemCreator, Lists>();
    // Set before the lists are started, because OnListBuilt calls the lobby through it.
    lobbyScene = LobbyScene::Current();

    GetButton(Buttons::Back_Btn)->onClick.Add(this, [this] { OnClose(); });
    GetButton(Buttons::DailyTap_Btn)->onClick.Add(this, [this] { OnClickDailyTapButton(); });
    GetButton(Buttons::NormalTap_Btn)->onClick.Add(this, [this] { OnClickNormalTapButton(); });
    GetDailyAchScrollViewItemCreator()->Init([this] { OnListBuilt(kDailyList); });
    GetNormalAchScrollViewItemCreator()->Init([this] { OnListBuilt(kNormalList); });
}

// The lists may finish in either order. The daily one sets bit 1 and the normal one bit 2, and
// only 1 | 2 = 3 lets the lobby go on.
void AchScene_UI::OnListBuilt(int list) {
    loadFlag |= list;
    if (loadFlag == (kDailyList | kNormalList)) lobbyScene->OnLoadedAchSceneUI();
}

void AchScene_UI::OnClose() {
    lobbyScene->ChangeToLobbyCamera();
    Managers::UI().CloseSceneUI(this);
}

Ref<ScrollViewItemCreator> AchScene_UI::GetDailyAchScrollViewItemCreator() const {
    return Get<ScrollViewItemCreator>(Lists::DailyACHView);
}

Ref<ScrollViewItemCreator> AchScene_UI::GetNormalAchScrollViewItemCreator() const {
    return Get<ScrollViewItemCreator>(Lists::NormalACHView);
}

void AchScene_UI::ShowTab(bool isDaily) const {
    MarkTab(GetButton(Buttons::DailyTap_Btn), isDaily);
    MarkTab(GetButton(Buttons::NormalTap_Btn), !isDaily);
    Get<ScrollViewItemCreator>(isDaily ? Lists::DailyACHView : Lists::NormalACHView)->Show();
    Get<ScrollViewItemCreator>(isDaily ? Lists::NormalACHView : Lists::DailyACHView)->Hide();
}

void AchScene_UI::ShowClaimed(int achId) {
    // Before Init no list is bound, so there is no row to look for.
    if (!isInit) return;
    // The ID alone tells the list: kFirstNormalAchievement and those above it are permanent, those
    // below are daily.
    const Lists list = achId >= ItemId::kFirstNormalAchievement ? Lists::NormalACHView : Lists::DailyACHView;
    const Ref<ACHItem> row = Get<ScrollViewItemCreator>(list)->GetACHItemByID(achId);
    if (!row) return;
    // Done before the visibility test, so that a row on the hidden tab is marked as well.
    row->ACHComplete();

    if (!Ui::IsShown(row->sceneObject)) return;
    Zarn_SoundManager::Play(kRewardSound);
    for (const Ref<ACHRewardItem>& cell : row->achItemList) Burst(cell);
}

void AchScene_UI::Burst(Ref<ACHRewardItem> cell) {
    using enum SpriteAnimator::SpriteFrames;
    if (cell->Kind() != EShopPurchase::Gold && cell->Kind() != EShopPurchase::Diamond) return;
    const auto frames = cell->Kind() == EShopPurchase::Gold ? GoldFrames : DiamondFrames;
    // Worked out now and captured by value, so the burst appears where the cell was at the claim,
    // even if the list scrolls while the burst loads.
    const Vector2 place = Ui::ToUnits(Ui::ScreenRect(cell->sceneObject).Center());
    // Under the screen, because the row would dim it and the list would clip it.
    Managers::UI()
        .MakeSubItemAsync<SpriteAnimator>(sceneObject, "RewardBurst")
        .Then(this, [place, frames](Ref<SpriteAnimator> burst) {
            if (!burst) return;
            burst->sceneObject->SetLocalPosition({place.x, place.y, 0});
            burst->SetSpriteFrames(frames);
        });
}
