/*
 * Runs the shop's screen: it binds the controls, wires the buttons, starts the four product lists
 * and switches between their tabs. Init reports to the ShopScene that the screen is ready, and
 * each list reports for itself when it is built, which is what the scene waits for. From then on a
 * tab press leads to ShowItemList, or to ShowSkins and ShowEmoticons for one robot's products. A
 * block panel can cover the screen, and a finished skin or emoticon purchase takes it away again.
 */
#include "shop/ShopScene_UI.h"

#include "engine/content/Description.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "foundation/util/Zarn_Utils.h"
#include "shop/ItemScrollViews.h"
#include "shop/RobotTabs.h"
#include "shop/ShopScene.h"

using namespace Zarn::Shop;

namespace {

enum class Labels { GoldCount_Label, DiamondCount_Label, BatteryCount_Label };
// Clear sends its message to every member of this enum, so one added here must also exist in the
// scene.
enum class ScrollViews {
    Battery_ScrollView,
    Gold_ScrollView,
    Skin_ScrollView,
    Emoticon_ScrollView,
    RobotSkinType_ScrollView,
    SelectRobotType_ScrollView,
};
enum class Buttons {
    Back_Btn,
    Option_Btn,
    Battery_Btn,
    Gold_Btn,
    Skin_Btn,
    Emoticon_Btn,
    BatteryAdd_Btn,
    GoldAdd_Btn,
    SkinZarnTap,
    SkinRirorarTap,
    SkinRorevTap,
    SkinDivezoTap,
    EmoZarnTap,
    EmoRirorarTap,
    EmoRorevTap,
    EmoDivezoTap,
};
enum class SceneObjects { RobotSkin, Emoticon, BlockPanel };

constexpr int kTabDepth = 1;
constexpr int kChosenTabDepth = 3;

// The chosen tab is raised above the others and disabled, so it cannot be pressed again while its
// content is showing.
void MarkTab(Ref<Button> tab, bool isChosen) {
    tab->GetSprite()->depth = isChosen ? kChosenTabDepth : kTabDepth;
    tab->SetEnabled(!isChosen);
    tab->SetNormalSprite(isChosen ? "Btn_button01_p" : "Btn_button01_n");
}

template <class List>
Ref<List> ListIn(const ShopScene_UI& screen, ScrollViews view) {
    // The list is a component on the same scene object as the scroll view. List may be a base
    // type, as in BuildLists, or the exact kind when its own methods are needed.
    return screen.GetScrollView(view)->sceneObject->Get<List>();
}

}  // namespace

REGISTER_TYPE(ShopScene_UI, UI_Scene);

Ref<ShopScene_UI> ShopScene_UI::Current() {
    const Ref<ShopScene_UI> screen = Managers::UI().GetSceneUI<ShopScene_UI>();
    // A screen that is still being built counts as none, so callers from outside cannot reach
    // controls that are not bound yet.
    return screen && screen->isInit ? screen : nullptr;
}

void ShopScene_UI::ReleaseInput() {
    if (const Ref<ShopScene_UI> screen = Current()) screen->InActiveBlock();
}

void ShopScene_UI::Init() {
    UI_Scene::Init();
    scene_ = Scenes::FindFirst<ShopScene>();
    // The bindings come before everything below, which looks up its buttons, labels and lists
    // through them.
    Bind<Label, Labels>();
    Bind<ScrollView, ScrollViews>();
    Bind<Button, Buttons>();
    Bind<SceneObject, SceneObjects>();
    WireButtons();

    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    SetGoldCountLabel(player->goldCount);
    SetDiamondCountLabel(player->diamondCount);
    SetBatteryCountLabel(player->batteryCount);

    BuildLists();
    scene_->OnShopSceneUIInitialized();
    InActiveBlock();
}

void ShopScene_UI::WireButtons() {
    // Takes any member function without arguments, so the tab button and the matching add button
    // can share one handler.
    const auto wire = [this](Buttons button, auto operation) {
        GetButton(button)->onClick.Add(this, [this, operation] { (this->*operation)(); });
    };
    wire(Buttons::Back_Btn, &ShopScene_UI::OnClickBackButton);
    wire(Buttons::Battery_Btn, &ShopScene_UI::OnClickBatteryTapButton);
    wire(Buttons::BatteryAdd_Btn, &ShopScene_UI::OnClickBatteryTapButton);
    wire(Buttons::Gold_Btn, &ShopScene_UI::OnClickGoldTapButton);
    wire(Buttons::GoldAdd_Btn, &ShopScene_UI::OnClickGoldTapButton);
    wire(Buttons::Skin_Btn, &ShopScene_UI::OnClickSkinTapButton);
    wire(Buttons::Emoticon_Btn, &ShopScene_UI::OnClickEmotionTapButton);
    wire(Buttons::SkinZarnTap, &ShopScene_UI::OnClickSkinZarnTap);
    wire(Buttons::SkinRirorarTap, &ShopScene_UI::OnClickSkinRirorarTap);
    wire(Buttons::SkinRorevTap, &ShopScene_UI::OnClickSkinRorevTap);
    wire(Buttons::SkinDivezoTap, &ShopScene_UI::OnClickSkinDivezoTap);
    wire(Buttons::EmoZarnTap, &ShopScene_UI::OnClickEmoZarnTap);
    wire(Buttons::EmoRirorarTap, &ShopScene_UI::OnClickEmoRirorarTap);
    wire(Buttons::EmoRorevTap, &ShopScene_UI::OnClickEmoRorevTap);
    wire(Buttons::EmoDivezoTap, &ShopScene_UI::OnClickEmoDivezoTap);
    GetButton(Buttons::Option_Btn)->onClick.Add(this, [] {
        Managers::UI().ShowPopupUIAsync<UI_Popup>("SystemOption_Popup");
    });
}

void ShopScene_UI::BuildLists() const {
    const auto build = [this](ScrollViews view, void (ShopScene::*report)()) {
        const Ref<ItemScrollView> list = ListIn<ItemScrollView>(*this, view);
        // Subscribes before Init, because a list that finishes at once would otherwise report to
        // nobody. Its bit would then stay unset and the scene would wait behind the loading popup
        // for good.
        list->onCompletedInit.Add(scene_, [scene = scene_, report] { (*scene.*report)(); });
        list->Init();
    };
    build(ScrollViews::Battery_ScrollView, &ShopScene::OnBatteryScrollViewInitialized);
    build(ScrollViews::Gold_ScrollView, &ShopScene::OnGoldScrollViewInitialized);
    build(ScrollViews::Skin_ScrollView, &ShopScene::OnSkinScrollViewInitialized);
    build(ScrollViews::Emoticon_ScrollView, &ShopScene::OnEmoticonScrollViewInitialized);
}

void ShopScene_UI::OnUpdate() {
    // Until the scene is open the key does nothing, so the player cannot leave in the middle of
    // loading.
    if (!Input::WentDown(Key::Escape) || !scene_->IsOpen()) return;
    // The UI manager gets the key first, and the shop closes only if it did not use it.
    if (!Managers::UI().HandleBackKey()) OnClose();
}

void ShopScene_UI::OnClose() {
    // Only the first call gets past this line, so pressing back repeatedly loads the lobby once.
    if (std::exchange(isClosing, true)) return;
    Managers::Scene().LoadSceneAsync(Define::Scene::Lobby);
}

void ShopScene_UI::Clear() const {
    for (const EnumMember& view : EnumMembers<ScrollViews>()) {
        GetScrollView(static_cast<ScrollViews>(view.value))->sceneObject->Send("Clear");
    }
}

void ShopScene_UI::ShowItemList(Category type) const {
    // These two have no tab, so the one that is showing stays.
    if (type == Category::edge || type == Category::End) return;
    // The category may hold a number that no enumerator has. Battery is 1 and Gold is 3, so a 2
    // ends up as Battery.
    if (!EnumFromNumber<Category>(static_cast<int>(type))) type = Category::Battery;

    // Called for every category with a tab, so that showing one also hides the other three.
    const auto show = [&](Category category, Buttons tab, Ref<SceneObject> content) {
        MarkTab(GetButton(tab), type == category);
        content->SetActive(type == category);
    };
    show(Category::Battery, Buttons::Battery_Btn, GetScrollView(ScrollViews::Battery_ScrollView)->sceneObject);
    show(Category::Gold, Buttons::Gold_Btn, GetScrollView(ScrollViews::Gold_ScrollView)->sceneObject);
    show(Category::Skin, Buttons::Skin_Btn, GetSceneObject(SceneObjects::RobotSkin));
    show(Category::Emoticon, Buttons::Emoticon_Btn, GetSceneObject(SceneObjects::Emoticon));
    MarkTab(GetButton(Buttons::BatteryAdd_Btn), false);
    // Must follow MarkTab, which has just enabled the button. It keeps its normal look, but cannot
    // be pressed while the battery tab is already open.
    GetButton(Buttons::BatteryAdd_Btn)->SetEnabled(type != Category::Battery);

    // Opening either tab starts at Zarn's products, whichever robot was chosen before.
    if (type == Category::Skin) OnClickSkinZarnTap();
    if (type == Category::Emoticon) OnClickEmoZarnTap();
}

void ShopScene_UI::ShowSkins(Robot robot) const {
    ListIn<RobotSkinItemScrollView>(*this, ScrollViews::Skin_ScrollView)->OnClickSkinTapButton(robot);
    // The buttons are listed in the order of ShopRobotSelectType: Zarn, Rirorar, Rorev, Divezo.
    // ShowEmoticons keeps the same order.
    MarkRobotTab({GetButton(Buttons::SkinZarnTap), GetButton(Buttons::SkinRirorarTap), GetButton(Buttons::SkinRorevTap),
                  GetButton(Buttons::SkinDivezoTap)},
                 robot);
}

void ShopScene_UI::ShowEmoticons(Robot robot) const {
    ListIn<EmoticonItemScrollView>(*this, ScrollViews::Emoticon_ScrollView)->OnClickEmoticonTapButton(robot);
    MarkRobotTab({GetButton(Buttons::EmoZarnTap), GetButton(Buttons::EmoRirorarTap), GetButton(Buttons::EmoRorevTap),
                  GetButton(Buttons::EmoDivezoTap)},
                 robot);
}

void ShopScene_UI::ActiveBlock() const {
    // The panel stays until InActiveBlock is called, so whatever turns it on needs a way to end it
    // on failure as well. ReleaseInput does that without needing the screen at hand.
    GetSceneObject(SceneObjects::BlockPanel)->SetActive(true);
}

void ShopScene_UI::InActiveBlock() const {
    GetSceneObject(SceneObjects::BlockPanel)->SetActive(false);
}

void ShopScene_UI::OnPurchasedRobotSkin(int id) const {
    // Updates the one cell in place, so the list keeps its other cells as they are.
    ListIn<RobotSkinItemScrollView>(*this, ScrollViews::Skin_ScrollView)->SetDisabledItemByID(id);
    InActiveBlock();
}

void ShopScene_UI::OnPurchasedEmoticon(int id) const {
    ListIn<EmoticonItemScrollView>(*this, ScrollViews::Emoticon_ScrollView)->SetDisabledItemByID(id);
    InActiveBlock();
}

void ShopScene_UI::SetGoldCountLabel(double count) const {
    // Does nothing before the screen is ready. No count is lost by that, as Init reads the current
    // ones from the player data.
    if (isInit) GetLabel(Labels::GoldCount_Label)->SetText(Zarn_Utils::GetGoldCountLabel(count));
}

void ShopScene_UI::SetDiamondCountLabel(double count) const {
    if (isInit) GetLabel(Labels::DiamondCount_Label)->SetText(Zarn_Utils::GetDiamondCountLabel(count));
}

void ShopScene_UI::SetBatteryCountLabel(int count) const {
    if (!isInit) return;
    // With 3 batteries and a maximum of 5 this reads "3/5". A count above the maximum is shown as
    // it is, such as "7/5".
    GetLabel(Labels::BatteryCount_Label)->SetText(fmt::format("{0}/{1}", count, Zarn_PlayerData::maxBetteryCount));
}
