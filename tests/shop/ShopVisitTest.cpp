// The whole game against the real server, by touch. The server's side is read from its database.
#include "game/MenuTest.h"
#include "game/ShopWalk.h"
#include "network/PacketTransmission.h"
#include "server/account/Database.h"
#include "shop/BatteryCharge.h"
#include "shop/ads/AdCharge.h"

namespace {

class ShopVisitTest : public MenuTest {
protected:
    // Every test begins in the lobby, signed in as Shopper. The settings are handed down because
    // the base class needs them for its server.
    explicit ShopVisitTest(const std::vector<std::string>& serverSettings = {}) : MenuTest(serverSettings) {
        // Screens on the way to the lobby are ignored here, while each screen of the shop goes to
        // Look.
        walk.onScreen = [](std::string_view) {};
        shop.onScreen = [this](std::string_view name) { Look(name); };
        walk.ToLobby("Shopper");
    }

    // Starts the client again and signs in to the same account, so what is found afterwards has
    // outlived the old client.
    void ComeBack() {
        StartGame();
        walk.ToLobby("Shopper");
    }

    // Gold, diamonds and batteries must agree in three places. The answers are awaited first,
    // since a purchase may still be under way.
    void ExpectBalance(const Balance& expected) {
        walk.AwaitAnswers();
        EXPECT_EQ(ShopWalk::Held(), expected) << "on the client";
        EXPECT_EQ(ShopWalk::Stored(database, "Shopper"), expected) << "on the server";
        EXPECT_EQ(shop.Shown(), expected) << "on the screen";
    }

    ShopWalk shop{hand, walk};
    server::Database database{ServerDatabaseFile()};
};

TEST_F(ShopVisitTest, ANewAccountBuysOneOfEachKindIsRefusedWhenShortAndKeepsItAll) {
    shop.Enter();
    ExpectBalance({500, 50, 5});
    Look("batteries");
    // Costs 105 gold for 3 batteries.
    shop.Buy("Triple Pack");
    ExpectBalance({395, 50, 8});

    hand.Tap("Gold_Btn");
    Look("gold");
    // Gives 220 gold for 10 diamonds.
    shop.Buy("Stack of Gold");
    ExpectBalance({615, 40, 8});

    hand.Tap("Emoticon_Btn");
    Look("emoticons");
    hand.Tap("EmoRorevTap");
    shop.Buy("Anger");
    EXPECT_TRUE(Hand::Sees("Anger/Owned"));
    ExpectBalance({415, 40, 8});

    hand.Tap("Skin_Btn");
    Look("skins");
    hand.Tap("SkinDivezoTap");
    // Takes the last 40 diamonds, so the next skin cannot be paid for.
    shop.Buy("Divezo Military");
    EXPECT_FALSE(Hand::Sees("Divezo Military/Buy_Btn"));
    ExpectBalance({415, 0, 8});

    shop.FailToBuy("Divezo Rusty");
    ExpectBalance({415, 0, 8});

    // The back key closes a popup before it leaves the shop.
    hand.Tap("Option_Btn");
    hand.WaitFor("SystemOption_Popup");
    hand.PressBack();
    // Gives the popup time to close, so that the tabs can be tapped again if the shop is still
    // open.
    Step(120);
    EXPECT_TRUE(Hand::CanTap("Gold_Btn"));
    hand.PressBack();
    walk.WaitForLobby();
    ExpectBalance({415, 0, 8});
    shop.Enter("AddGold_Btn");
    EXPECT_EQ(Hand::FindAll("Gold_ScrollView/Buy_Btn").size(), 6U);

    ComeBack();
    ExpectBalance({415, 0, 8});
    EXPECT_TRUE(Player()->IsHaveSkin(5000033));
    EXPECT_TRUE(Player()->IsHaveEmoticon(9000211));
    // The skin whose purchase failed must not turn up after the restart either.
    EXPECT_FALSE(Player()->IsHaveSkin(5000035));
}

TEST_F(ShopVisitTest, AForgedPriceARepeatedPurchaseAndAnUnearnedBatteryChangeNothing) {
    shop.Enter();
    hand.Tap("Emoticon_Btn");
    shop.Buy("Sadness");
    // Spends a battery, so that there would be room for one that was not earned.
    Player()->OnPlayGame();
    ExpectBalance({400, 50, 4});

    // In turn: ten batteries for 1 gold, the emoticon just bought, a recharge that began in 2001,
    // and a battery claimed by the client. Afterwards the client must be back at 4 too.
    PacketTransmission::SendBatteryPurchasePacket(1, 10);
    PacketTransmission::SendShopPurchasePacket(EShopPurchase::Emoticon, 9000003);
    PacketTransmission::SendBatteryTimeRegisterPacket(2001, 1, 1, 0, 0, 0);
    Player()->AddBattery(1);
    ExpectBalance({400, 50, 4});
    EXPECT_FALSE(Hand::Sees("PurchaseComplete_Popup"));
}

TEST_F(ShopVisitTest, OnlyAnAdWatchedToItsEndEarnsABatteryAndTheShopIsFreeAfterBoth) {
    shop.Enter();
    EXPECT_EQ(shop.StartAd(), "5 / 5");
    EXPECT_TRUE(Hand::Sees("BlockPanel"));
    hand.Tap("PlaceholderAd_Popup/Close_Btn");
    ExpectBalance({500, 50, 5});

    // Closing the first ad early has used up no view.
    EXPECT_EQ(shop.StartAd(), "5 / 5");
    EXPECT_TRUE(Hand::Sees("BlockPanel"));
    shop.WatchToTheEnd();
    // An ad can lift the count above the five at which recharging stops.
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
        // Moves the stored start back instead of waiting. Open requests are answered first,
        // because they could still change the account.
        database.Run("UPDATE accounts SET charge_start = charge_start - ?", seconds);
    }

    void StayAway(int seconds) {
        PassOnServer(seconds);
        ComeBack();
        // The lobby appears before the stored start has been taken in, and until then the count
        // and the timer are not settled.
        walk.Await("the catch-up", [] { return BatteryCharge::Instance()->isLoadedLastTimerStartTime; });
    }
};

TEST_F(EmptyBatteryVisitTest, RechargesAcrossARestartAndEarnsTheSameTimeOnlyOnce) {
    // 5400 seconds are two periods and 600 of a third: 1 and 2 make 3 batteries, with 1800 seconds
    // left.
    StayAway(2 * 2400 + 600);
    EXPECT_NEAR(BatteryCharge::Instance()->timer.Seconds, 1800, 120);
    ExpectBalance({500, 50, 3});
    // No time has passed, so a period that was paid out must not count again.
    StayAway(0);
    ExpectBalance({500, 50, 3});

    // The rest of the period, in the lobby.
    PassOnServer(1800);
    // The client's timer is moved separately from the server's clock above. Both must agree that
    // the period is over, or the battery would not last.
    BatteryCharge::Instance()->timer.SetTime(0.5);
    Step(40);
    EXPECT_EQ(Player()->batteryCount, 4);
    ExpectBalance({500, 50, 4});
    // Ten periods would make 14, but the count stops at 5.
    StayAway(10 * 2400);
    ExpectBalance({500, 50, 5});
}

class PackageVisitTest : public ShopVisitTest {
protected:
    PackageVisitTest() : ShopVisitTest({"batteries.hasPackage=true"}) {}
};

TEST_F(PackageVisitTest, GivesTheBenefitOnceAndOffersNoAds) {
    shop.TakeBenefit();
    // The benefit adds 5 batteries to the first 5.
    ExpectBalance({500, 50, 10});
    EXPECT_EQ(Managers::Data().GetBenefitResult, 0) << "a second request would have been refused";

    ComeBack();
    // Gives the popup time to appear, if it were going to.
    Step(10);
    EXPECT_FALSE(Hand::Sees("BenefitAlarm_Popup"));
    shop.Enter();
    ExpectBalance({500, 50, 10});
    EXPECT_FALSE(Hand::CanTap("Sponsored Cell/Buy_Btn"));
}

}  // namespace
