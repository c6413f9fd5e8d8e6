// The whole game against the real server, by touch. The server's side is read from its database.
#include "game/MenuTest.h"
#include "network/PacketTransmission.h"
#include "server/account/Database.h"
#include "shop/BatteryCharge.h"
#include "shop/ShopScene.h"
#include "shop/ads/AdCharge.h"

namespace {

struct Balance {
    int gold, diamonds, batteries;

    bool operator==(const Balance&) const = default;
    friend void PrintTo(const Balance& balance, std::ostream* out) {
        *out << balance.gold << " gold, " << balance.diamonds << " diamonds, " << balance.batteries << " batteries";
    }
};

class ShopVisitTest : public MenuTest {
protected:
    explicit ShopVisitTest(const std::vector<std::string>& serverSettings = {}) : MenuTest(serverSettings) {
        walk.onScreen = [](std::string_view) {};
        walk.ToLobby("Shopper");
    }

    void ComeBack() {
        StartGame();
        walk.ToLobby("Shopper");
    }

    void EnterShop(std::string_view button = "Shop_Btn") {
        hand.Tap(button);
        walk.Await("the shop", [] {
            const auto scene = Managers::Scene().CurrentScene().As<ShopScene>();
            return scene && scene->IsOpen();
        });
        Step();
    }

    void Buy(const std::string& cell) {
        hand.Tap(cell + "/Buy_Btn");
        hand.WaitFor("BuyProduct_Popup");
        Look("buy " + cell);
        hand.Tap("BuyProduct_Popup/Yes_Btn");
        walk.AwaitButton("PurchaseComplete_Popup/Ok_Btn");
        Look("bought");
        hand.Tap("PurchaseComplete_Popup/Ok_Btn");
    }

    void ExpectBalance(const Balance& expected) {
        const auto held = [] { return Balance{Player()->goldCount, Player()->diamondCount, Player()->batteryCount}; };
        walk.AwaitAnswers();
        EXPECT_EQ(held(), expected) << "on the client";
        server::Statement row = database.Query("SELECT gold, diamond, battery FROM accounts");
        ASSERT_TRUE(row.Step());
        EXPECT_EQ((Balance{row.Int(), row.Int(), row.Int()}), expected) << "on the server";

        const bool isInShop = Hand::Sees("ShopScene_UI");
        EXPECT_EQ(hand.Read(isInShop ? "GoldCount_Label" : "Money_Label"), std::to_string(expected.gold));
        EXPECT_EQ(hand.Read(isInShop ? "DiamondCount_Label" : "Diamond_Label"), std::to_string(expected.diamonds));
        EXPECT_EQ(hand.Read(isInShop ? "BatteryCount_Label" : "Battery_Label"),
                  fmt::format("{}/5", expected.batteries));
    }

    server::Database database{ServerDatabaseFile()};
};

TEST_F(ShopVisitTest, ANewAccountBuysOneOfEachKindIsRefusedWhenShortAndKeepsItAll) {
    EnterShop();
    ExpectBalance({500, 50, 5});
    Look("batteries");
    Buy("Triple Pack");
    ExpectBalance({395, 50, 8});

    hand.Tap("Gold_Btn");
    Look("gold");
    Buy("Stack of Gold");
    ExpectBalance({615, 40, 8});

    hand.Tap("Emoticon_Btn");
    Look("emoticons");
    hand.Tap("EmoRorevTap");
    Buy("Anger");
    EXPECT_TRUE(Hand::Sees("Anger/Owned"));
    ExpectBalance({415, 40, 8});

    hand.Tap("Skin_Btn");
    Look("skins");
    hand.Tap("SkinDivezoTap");
    Buy("Divezo Military");
    EXPECT_FALSE(Hand::Sees("Divezo Military/Buy_Btn"));
    ExpectBalance({415, 0, 8});

    hand.Tap("Divezo Rusty/Buy_Btn");
    hand.Tap("BuyProduct_Popup/Yes_Btn");
    hand.WaitFor("PurchaseFail_Popup");
    Look("refused");
    hand.Tap("PurchaseFail_Popup/Ok_Btn");
    ExpectBalance({415, 0, 8});

    // The back key closes a popup before it leaves the shop.
    hand.Tap("Option_Btn");
    hand.WaitFor("SystemOption_Popup");
    hand.PressBack();
    Step(120);
    EXPECT_TRUE(Hand::CanTap("Gold_Btn"));
    hand.PressBack();
    walk.WaitForLobby();
    ExpectBalance({415, 0, 8});
    EnterShop("AddGold_Btn");
    EXPECT_EQ(Hand::FindAll("Gold_ScrollView/Buy_Btn").size(), 6U);

    ComeBack();
    ExpectBalance({415, 0, 8});
    EXPECT_TRUE(Player()->IsHaveSkin(5000033));
    EXPECT_TRUE(Player()->IsHaveEmoticon(9000211));
    EXPECT_FALSE(Player()->IsHaveSkin(5000035));
}

TEST_F(ShopVisitTest, AForgedPriceARepeatedPurchaseAndAnUnearnedBatteryChangeNothing) {
    EnterShop();
    hand.Tap("Emoticon_Btn");
    Buy("Sadness");
    Player()->OnPlayGame();
    ExpectBalance({400, 50, 4});

    PacketTransmission::SendBatteryPurchasePacket(1, 10);
    PacketTransmission::SendShopPurchasePacket(EShopPurchase::Emoticon, 9000003);
    PacketTransmission::SendBatteryTimeRegisterPacket(2001, 1, 1, 0, 0, 0);
    Player()->AddBattery(1);
    ExpectBalance({400, 50, 4});
    EXPECT_FALSE(Hand::Sees("PurchaseComplete_Popup"));
}

TEST_F(ShopVisitTest, OnlyAnAdWatchedToItsEndEarnsABatteryAndTheShopIsFreeAfterBoth) {
    const auto startAd = [this](std::string_view viewsLeft) {
        hand.Tap("Sponsored Cell/Buy_Btn");
        Step(10);
        EXPECT_EQ(hand.Read("RemainViewCount_Label"), viewsLeft);
        Look("ad offer");
        hand.Tap("ShowAdConfirm_Popup/Yes_Btn");
        Step(120);
        EXPECT_TRUE(Hand::Sees("BlockPanel"));
    };
    EnterShop();
    startAd("5 / 5");
    Look("ad");
    hand.Tap("PlaceholderAd_Popup/Close_Btn");
    ExpectBalance({500, 50, 5});

    startAd("5 / 5");
    hand.WaitFor("PlaceholderAd_Popup/Finished");
    Look("ad watched");
    hand.WaitUntilGone("PlaceholderAd_Popup");
    ExpectBalance({500, 50, 6});
    Look("ad wait");
    EXPECT_TRUE(Hand::CanTap("Gold_Btn"));
    EXPECT_FALSE(Hand::CanTap("Sponsored Cell/Buy_Btn"));

    ComeBack();
    EXPECT_EQ(Player()->remainAdCnt, 4);
    EXPECT_GT(AdCharge::instance->remainSecond, 0);
}

class EmptyBatteryVisitTest : public ShopVisitTest {
protected:
    EmptyBatteryVisitTest() : ShopVisitTest({"newAccount.battery=1"}) {}

    void PassOnServer(int seconds) {
        walk.AwaitAnswers();
        database.Run("UPDATE accounts SET charge_start = charge_start - ?", seconds);
    }

    void StayAway(int seconds) {
        PassOnServer(seconds);
        ComeBack();
        walk.Await("the catch-up", [] { return BatteryCharge::Instance()->isLoadedLastTimerStartTime; });
    }
};

TEST_F(EmptyBatteryVisitTest, RechargesAcrossARestartAndEarnsTheSameTimeOnlyOnce) {
    StayAway(2 * 2400 + 600);
    EXPECT_NEAR(BatteryCharge::Instance()->timer.Seconds, 1800, 120);
    ExpectBalance({500, 50, 3});
    StayAway(0);
    ExpectBalance({500, 50, 3});

    // The rest of the period, in the lobby.
    PassOnServer(1800);
    BatteryCharge::Instance()->timer.SetTime(0.5);
    Step(40);
    EXPECT_EQ(Player()->batteryCount, 4);
    ExpectBalance({500, 50, 4});
    StayAway(10 * 2400);
    ExpectBalance({500, 50, 5});
}

class PackageVisitTest : public ShopVisitTest {
protected:
    PackageVisitTest() : ShopVisitTest({"batteries.hasPackage=true"}) {}
};

TEST_F(PackageVisitTest, GivesTheBenefitOnceAndOffersNoAds) {
    hand.WaitFor("BenefitAlarm_Popup");
    Look("benefit");
    hand.Tap("Get_Btn");
    walk.AwaitButton("GetBenefit_Popup/Confirm_Btn");
    Look("benefit taken");
    hand.Tap("GetBenefit_Popup/Confirm_Btn");
    ExpectBalance({500, 50, 10});
    EXPECT_EQ(Managers::Data().GetBenefitResult, 0) << "a second request would have been refused";

    ComeBack();
    Step(10);
    EXPECT_FALSE(Hand::Sees("BenefitAlarm_Popup"));
    EnterShop();
    ExpectBalance({500, 50, 10});
    EXPECT_FALSE(Hand::CanTap("Sponsored Cell/Buy_Btn"));
}

}  // namespace
