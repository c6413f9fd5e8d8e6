/*
 * Drives the emoticon, module and option screens from the lobby by taps, and restarts the game
 * where a choice or a reset has to outlast the session. One fixture uses the usual shop, while
 * another narrows the shop to a single emoticon so that most groups are empty.
 */
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "foundation/options/LocalSettings.h"
#include "frontend/collections/EmoticonInventory_ScrollView.h"
#include "game/GameTest.h"
#include "game/MenuTest.h"

namespace {

class CollectionsTest : public MenuTest {
protected:
    CollectionsTest() { walk.ToLobby("Ada"); }
};

// The first tap on Zarn_Boo fills slot 0 and the second changes nothing. Common_Surrender then
// goes to slot 1, and tapping slot0 empties that slot. After the restart slot 1 still holds its
// emoticon: later ones do not move up to close a gap.
TEST_F(CollectionsTest, AnOwnedEmoticonFillsTheLowestEmptySlotOnceAndStaysThere) {
    Player()->OnPurchasedEmoticon(static_cast<int>(EmoticonType::Zarn_Boo));
    hand.Tap("Emoticon_Btn");
    hand.Tap("Zarn_Boo");
    hand.Tap("Zarn_Boo");
    EXPECT_FALSE(Hand::CanTap("Zarn_Angry"));
    Look("emoticons");

    hand.Tap("CommonTap");
    EXPECT_FALSE(Hand::Sees("Zarn_Boo"));
    hand.Tap("Common_Surrender");
    hand.Tap("slot0");

    StartGame();
    walk.ToLobby("Ada");
    EXPECT_EQ(Player()->emoticonSet[0], "EmoticonNone");
    EXPECT_EQ(Player()->emoticonSet[1], "Common_Surrender");
}

// The shop sells one of Zarn's emoticons only, so that the other robots' groups are there and empty.
class EmoticonGroupsTest : public MenuTest {
protected:
    EmoticonGroupsTest() : MenuTest({R"(shop.emoticons=[{"ids": [9000001], "currency": "Gold", "price": 100}])"}) {
        walk.ToLobby("Ada");
    }

    // Cells of other groups stay in items and are merely inactive, so they have to be filtered out
    // here.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Ref<EmoticonInventoryItem>& cell : Scenes::FindFirst<EmoticonInventory_ScrollView>()->items) {
            if (cell->sceneObject->IsActive()) names.push_back(cell->sceneObject->name);
        }
        return names;
    }
};

TEST_F(EmoticonGroupsTest, AnEmptyGroupShowsNothingWithoutAnErrorAndTheCommonTabCanBeDragged) {
    const LogRecorder log;
    hand.Tap("Emoticon_Btn");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Zarn_Joy"});
    hand.Tap("EmoRirorarTap");
    EXPECT_TRUE(Shown().empty());
    // The message counted here reports a value that the emotion table lacks; opening an empty
    // group must not look one up.
    EXPECT_EQ(log.Count("Emotion테이블에 없는 값"), 0);

    hand.Tap("CommonTap");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Common_Surrender"});
    EXPECT_TRUE(Scenes::FindFirst<EmoticonInventory_ScrollView>()->sceneObject->Get<ScrollView>()->IsEnabled());
}

TEST_F(CollectionsTest, EveryCardIsInOneTabAndExplainsItself) {
    hand.Tap("Module_Btn");
    int explained = 0;
    for (const std::string tab : {"AttackTap_Btn", "MoveTap_Btn", "TacticTap_Btn"}) {
        hand.Tap(tab);
        Look("modules-" + tab);
        for (const EnumMember& card : EnumMembers<Card>()) {
            // Cards that belong to another tab are skipped. The total checked at the end would be
            // off if a card appeared in two tabs or in none.
            if (!Hand::Sees(card.name)) continue;
            hand.Tap(card.name);
            EXPECT_EQ(hand.Read("CardName_Label"), Localized("ModuleName_" + card.name));
            Look("module-" + card.name);
            hand.Tap("Card_Btn");
            ++explained;
        }
    }
    EXPECT_EQ(explained, 19);
}

TEST_F(CollectionsTest, AResetNeedsTheExactNicknameAndStartsAnew) {
    hand.Tap("Option_Btn");
    hand.Slide("BGM_Slider_BG", 0.25F);
    EXPECT_NEAR(LocalSettings::MusicVolume(), 0.25, 0.01);
    Look("options");
    hand.Tap("RestAccount_Btn");
    // The comparison is case-sensitive: "ada" leaves the button locked for the player Ada.
    hand.Type("ResetConfirm_Input", "ada");
    EXPECT_FALSE(Hand::CanTap("Yes_Btn"));
    hand.Type("ResetConfirm_Input", "Ada");
    Look("reset");
    hand.Tap("Yes_Btn");
    hand.Tap("Ok_Btn");
    EXPECT_TRUE(Application::IsQuitting());

    // Confirming the reset quits the application, so the next start stands for the player opening
    // it again. The tutorial mark is gone and a different nickname can be signed up.
    StartGame();
    EXPECT_FALSE(Settings::Has(SettingKey::kTutorialDone));
    walk.ToLobby("Grace");
    EXPECT_EQ(Player()->nickName, "Grace");
}

}  // namespace
