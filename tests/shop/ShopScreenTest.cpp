// The shop with prices and answers that the real server would not give, or not at that moment.
#include <gmock/gmock.h>

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "foundation/data/DBManager.h"
#include "foundation/data/SystemInfoManager.h"
#include "foundation/options/LocalSettings.h"
#include "game/GameTest.h"
#include "shop/ItemScrollViews.h"
#include "shop/ShopScene.h"
#include "shop/ShopScene_UI.h"
#include "shop/panel/Zarn_ShopUIManager.h"
#include "support/Hand.h"

namespace {

using enum EPacketType;
using namespace Zarn::Shop;
using testing::ElementsAre;

class ShopScreenTest : public GameTest {
protected:
    // There are no gold products, and the account has 1000 gold.
    ShopScreenTest() {
        // The account comes first, then the prices, and Init last, since it builds the catalogue
        // from them.
        SignIn();
        DBManager& db = *DBManager::instance;
        Sell(db.batteryShopInfos, {3000001, 3000003}, 100);
        Sell(db.robotSkinShopInfos, {5000002, 5000003, 5000012}, 1000);
        // One gold more than the account has, while the skins above cost exactly all of it.
        Sell(db.robotSkinShopInfos, {5000004}, 1001);
        Sell(db.emoticonShopInfos, {9000002, 9000401}, 100);
        ShopDataManager::instance->Init();
    }

    // Each product goes into its list and into the lookup by ID. The catalogue needs both, as the
    // first test shows by erasing one from the lookup.
    static void Sell(std::vector<InfoShop>& list, std::initializer_list<int> ids, int gold) {
        for (const int id : ids) {
            list.push_back({id, static_cast<int>(EAssetsType::Gold), gold, 1});
            SystemInfoManager::instance->shopInfos[id] = list.back();
        }
    }

    void Enter(const char* tab) {
        // The shop reads the wanted tab from this setting when it opens, so it is written before
        // the scene loads.
        Settings::SetString(SettingKey::kShopEnterKey, tab);
        Managers::Scene().LoadScene(Define::Scene::Shop);
        // The popup has to be seen first. Otherwise the wait for its end would succeed at once,
        // before loading had begun.
        ASSERT_TRUE(StepUntil([] { return Hand::Sees("Loading_Popup"); }));
        ASSERT_TRUE(StepUntil([] { return !Hand::Sees("Loading_Popup"); }));
        server.Drain();
    }

    Hand hand{[this] { Step(); }};
};

TEST_F(ShopScreenTest, TheCatalogueHoldsWhatHasAPriceAndARobotHoweverOftenItIsBuilt) {
    ShopDataManager& catalogue = *ShopDataManager::instance;
    // The product stays in the list but loses its price, so one of the two batteries is left.
    SystemInfoManager::instance->shopInfos.erase(3000003);
    catalogue.Init();
    EXPECT_EQ(catalogue.GetBatteryShopItemTable().size(), 1U);
    // 5000002, 5000003 and 5000004, each once, although Init has run twice. 5000012 belongs to
    // another robot.
    EXPECT_EQ(catalogue.GetRobotSkinShopItemTable().at(ShopRobotSelectType::Zarn).size(), 3U);
    EXPECT_TRUE(catalogue.GetRobotSkinShopItemTable().at(ShopRobotSelectType::Divezo).empty());
    EXPECT_FALSE(catalogue.SearchRobotSkinShopModel(9000002));
    // It has a price, but being priced is not enough to be listed.
    EXPECT_FALSE(catalogue.SearchEmoticonShopModel(9000401));
}

TEST_F(ShopScreenTest, OpensOnTheRequestedTab) {
    // An unknown setting falls back to Battery, while "edge" opens none of the four, so that every
    // tab button can be tapped.
    const std::pair<const char*, std::string> cases[] = {
        {"Gold", "Gold"}, {"Skin", "Skin"}, {"nonsense", "Battery"}, {"edge", "none"}};
    for (const auto& [setting, open] : cases) {
        Enter(setting);
        for (const std::string tab : {"Battery", "Gold", "Skin", "Emoticon"}) {
            EXPECT_EQ(Hand::Sees(tab + "_ScrollView"), tab == open) << setting << ", " << tab;
            EXPECT_EQ(Hand::CanTap(tab + "_Btn"), tab != open) << setting << ", " << tab;
        }
        // Removes this shop, so that the next round does not find its widgets.
        Managers::Scene().Clear();
    }
}

TEST_F(ShopScreenTest, TheBackKeyDoesNothingWhileTheShopIsBuilt) {
    Managers::Scene().LoadScene(Define::Scene::Shop);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(ShopScene_UI::Current()); }));
    // Makes sure that the key is pressed in the short time when the screen exists but the scene is
    // not finished.
    ASSERT_FALSE(Scenes::FindFirst<ShopScene>()->IsDone());
    hand.PressBack();
    EXPECT_FALSE(ShopScene_UI::Current()->isClosing);
}

TEST_F(ShopScreenTest, CellsThatCannotBeLoadedAreLeftOutAndTheShopStillOpens) {
    // Cuts the template off after its first brace, so that it cannot be parsed.
    AddContent("templates/UI/SubItem/BatteryShopItem.json", "{");
    Enter("Skin");
    // One failure for each of the two battery products; the three skins use another template and
    // still appear.
    EXPECT_THAT(Failures::Take(), testing::SizeIs(2));
    EXPECT_EQ(Hand::FindAll("Skin_ScrollView/Buy_Btn").size(), 3U);
    hand.Tap("Battery_Btn");
    EXPECT_TRUE(Hand::Sees("Battery_ScrollView"));
    EXPECT_TRUE(Hand::FindAll("Battery_ScrollView/Buy_Btn").empty());
}

TEST_F(ShopScreenTest, AShorterListShowsNoCellsOfTheLastAndIsNarrower) {
    Enter("Skin");
    EXPECT_EQ(Hand::FindAll("Skin_ScrollView/Buy_Btn").size(), 3U);
    hand.Tap("SkinRirorarTap");
    EXPECT_EQ(Hand::FindAll("Skin_ScrollView/Buy_Btn").size(), 1U);
    // The width for the single cell that is left, not for the three shown before.
    EXPECT_EQ(hand.WaitFor("Skin_ScrollView")->Get<Widget>()->Size().x, 480);
}

TEST_F(ShopScreenTest, AsksOnlyForWhatIsAffordableAndMarksWhatTheAnswerNames) {
    Enter("Skin");
    // Zarn Demon costs 1000, exactly what the account has, and Zarn Neon 1001. Both are confirmed
    // before any answer comes, yet only the first is sent to the server.
    for (const char* cell : {"Zarn Demon/Buy_Btn", "Zarn Neon/Buy_Btn"}) {
        hand.Tap(cell);
        hand.Tap("BuyProduct_Popup/Yes_Btn");
    }
    hand.Tap("PurchaseFail_Popup/Ok_Btn");
    EXPECT_THAT(server.Drain(), ElementsAre(MakeFrame(ShopPurchasePacket, EShopPurchase::Skin, 5000002)));

    // Nothing is marked as owned on request; it is the ID in this answer that counts.
    Deliver(ShopPurchasePacket, EShopPurchase::Skin, 5000002);
    hand.Tap("PurchaseComplete_Popup/Ok_Btn");
    EXPECT_TRUE(Hand::Sees("Zarn Demon/Owned"));
    EXPECT_FALSE(Player()->IsHaveSkin(5000004));
    EXPECT_THAT(server.DrainTypes(), ElementsAre(AchievementProgressPacket));
}

TEST_F(ShopScreenTest, AnswersCountAlsoOutsideTheShop) {
    Deliver(ShopPurchasePacket, EShopPurchase::Emoticon, 9000002);
    // The answer carries the gold that is left and the batteries bought: 5 and 3 make 8.
    Deliver(BatteryPurchasePacket, 500, 3);
    hand.Tap("PurchaseComplete_Popup/Ok_Btn");
    EXPECT_TRUE(Player()->IsHaveEmoticon(9000002));
    EXPECT_EQ(Player()->goldCount, 500);
    EXPECT_EQ(Player()->batteryCount, 8);
}

TEST_F(ShopScreenTest, TheOlderPanelCanDriveTheSameListsAndClosesItsTopWindowFirst) {
    Enter("Battery");
    // Reuses the template of the newer screen but takes its component out with null, and connects
    // the older manager to the same widgets by name.
    const Ref<SceneObject> panel = Build(R"({
        "extends": "templates/UI/Scene/ShopScene_UI",
        "components": {"ShopScene_UI": null, "Zarn_UILayerManager": {}, "Zarn_ShopUIManager": {
            "batteryShopGO": "Battery_ScrollView", "goldShopGO": "Gold_ScrollView", "robotSkinShopGO": "RobotSkin",
            "emoticonShopGO": "Emoticon", "skinItemScrollView": "Skin_ScrollView", "batteryBtn": "Battery_Btn",
            "goldBtn": "Gold_Btn", "skinBtn": "Skin_Btn", "emoticonBtn": "Emoticon_Btn",
            "skinTapButtons": ["SkinZarnTap", "SkinRirorarTap", "SkinRorevTap", "SkinDivezoTap"],
            "batteryLabel": "BatteryCount_Label", "diamondLabel": "DiamondCount_Label", "goldLabel": "GoldCount_Label"
        }},
        "children": [{"name": "Low", "components": {"Panel": {"depth": 1}}},
                     {"name": "High", "components": {"Panel": {"depth": 2}}}]
    })");
    // Hides the newer screen, whose widgets have the same names and would be found as well.
    ShopScene_UI::Current()->sceneObject->SetActive(false);
    const Ref<Zarn_ShopUIManager> manager = Zarn_ShopUIManager::S;
    manager->skinItemScrollView->Init();
    ASSERT_TRUE(StepUntil([] { return !Hand::Sees("Skin_ScrollView"); }));

    // The skin tab first shows Rirorar's cells. After Zarn is chosen, the tab is opened again, so
    // that the renewed cell is one on the screen.
    manager->OnClickRobotSkinShopTap();
    EXPECT_TRUE(Hand::Sees("Rirorar Demon"));
    manager->OnClickZarnSkinTapButton();
    manager->OnClickRobotSkinShopTap();
    manager->RenewShopItemState(EShopPurchase::Skin, 5000002);
    EXPECT_TRUE(Hand::Sees("Zarn Demon/Owned"));

    // High is opened first and Low last, so closing by order of opening would pick Low. The
    // greater depth decides, and High closes.
    for (const char* name : {"High", "Low"}) manager->OnPressdownPopupWindowButton(panel->Child(name));
    hand.PressBack();
    EXPECT_EQ(panel->Child("High")->Get<Panel>()->Alpha(), 0);
    EXPECT_EQ(panel->Child("Low")->Get<Panel>()->Alpha(), 1);
}

}  // namespace
