#include "engine/platform/Application.h"
#include "foundation/options/LocalSettings.h"
#include "game/MenuTest.h"

namespace {

class CollectionsTest : public MenuTest {
protected:
    CollectionsTest() { walk.ToLobby("Ada"); }
};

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

TEST_F(CollectionsTest, EveryCardIsInOneTabAndExplainsItself) {
    hand.Tap("Module_Btn");
    int explained = 0;
    for (const std::string tab : {"AttackTap_Btn", "MoveTap_Btn", "TacticTap_Btn"}) {
        hand.Tap(tab);
        Look("modules-" + tab);
        for (const EnumMember& card : EnumMembers<Card>()) {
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
    hand.Type("ResetConfirm_Input", "ada");
    EXPECT_FALSE(Hand::CanTap("Yes_Btn"));
    hand.Type("ResetConfirm_Input", "Ada");
    Look("reset");
    hand.Tap("Yes_Btn");
    hand.Tap("Ok_Btn");
    EXPECT_TRUE(Application::IsQuitting());

    StartGame();
    EXPECT_FALSE(Settings::Has(SettingKey::kTutorialDone));
    walk.ToLobby("Grace");
    EXPECT_EQ(Player()->nickName, "Grace");
}

}  // namespace
