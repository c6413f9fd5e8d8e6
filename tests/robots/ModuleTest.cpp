// The slots and the deck.
#include <map>

#include "match/Zarn_GamePlayData.h"
#include "robots/BattleTest.h"

namespace {

class ModuleTest : public BattleTest {
protected:
    // The framework builds a new fixture for each test, so the changes a test makes to deck and
    // weights do not reach the next one's match.
    ModuleTest() { OpenFloor(); }

    static Zarn_ModuleDeck& Deck() { return *Zarn_ModuleDeck::S; }

    static void TakeAll(Card card) {
        // The deck answers with null once it has no copy left, which ends the loop. The copies
        // drawn are not put back.
        while (Deck().GetModuleFromDeck(card)) {
        }
    }
};

// Two attack or two movement cards exclude each other, and so do two copies of one card, while
// SHIELD goes with CROSSFIRE or ANCHOR. With both slots full a card of a free kind is refused as
// well, and a computer does not take TELEPORT even into empty slots.
TEST_F(ModuleTest, SlotsRefuseASecondCardOfAKind) {
    const struct {
        std::vector<Card> held;
        Card offered;
        PlayerType player;
        bool isTaken;
    } rows[] = {
        {{Card::CROSSFIRE}, Card::GRENADES, PlayerType::PLAYER, false},
        {{Card::DODGE}, Card::TELEPORT, PlayerType::PLAYER, false},
        {{Card::CROSSFIRE}, Card::SHIELD, PlayerType::PLAYER, true},
        {{Card::SHIELD}, Card::ANCHOR, PlayerType::PLAYER, true},
        {{Card::SHIELD}, Card::SHIELD, PlayerType::PLAYER, false},
        {{Card::SHIELD, Card::ANCHOR}, Card::DODGE, PlayerType::PLAYER, false},
        {{}, Card::TELEPORT, PlayerType::AI, false},
        {{}, Card::CROSSFIRE, PlayerType::AI, true},
    };
    const Ref<Zarn_Robot> robot = Place(1, 40);
    for (const auto& row : rows) {
        // The rows hand out SHIELD four times although the deck has two, so the test relies on the
        // destroyed copies going back.
        robot->moduleCardExcutor->DestroyCardAll();
        robot->playerInfo->playerType = row.player;
        for (const Card card : row.held) Give(robot, card);
        EXPECT_EQ(Give(robot, row.offered), row.isTaken) << "row " << &row - rows;
    }
}

TEST_F(ModuleTest, OneCardIsSwitchedOnAtATime) {
    const Ref<Zarn_Robot> robot = Place(1, 40);
    Zarn_ModuleCardExcutor& slots = *robot->moduleCardExcutor;
    const auto states = [&] {
        return std::pair(slots.curEquipedCards[0]->activeType, slots.curEquipedCards[1]->activeType);
    };
    robot->OnPickupNewModuleCard(Deck().GetModuleFromDeck(Card::CROSSFIRE));
    robot->OnPickupNewModuleCard(Deck().GetModuleFromDeck(Card::EMP));
    // A player's card arrives switched off, which is 2; switched on is 1.
    EXPECT_EQ(states(), std::pair(2, 2));
    slots.SetOnActiveCard(slots.curEquipedCards[0], 0);
    slots.SetOnActiveCard(slots.curEquipedCards[1], 1);
    EXPECT_EQ(states(), std::pair(2, 1));
    // Slots 7 and -1 do not exist and must be ignored. Had the first call switched on the card it
    // was given, the states would end as 1 and 2 instead of 2 and 2.
    slots.SetOnActiveCard(slots.curEquipedCards[0], 7);
    slots.SetOffActiveCard(-1);
    slots.SetOffActiveCard(1);
    EXPECT_EQ(states(), std::pair(2, 2));

    ASSERT_TRUE(Play({{1, kRight, BehaviourType::Attack, 1}}));
    EXPECT_EQ(StateOf(1), "0+CROSSFIRE+EMP") << "cards that are off are kept";

    slots.DestroyCardAll();
    robot->playerInfo->playerType = PlayerType::AI;
    robot->OnPickupNewModuleCard(Deck().GetModuleFromDeck(Card::EMP));
    EXPECT_EQ(slots.curEquipedCards[0]->activeType, Zarn_ModuleCardBase::kOn) << "a computer switches on at once";
}

TEST_F(ModuleTest, AUseCountsOnceAndARebuildNotAtAll) {
    const Ref<Zarn_Robot> robot = Place(1, 40);
    Give(robot, Card::DOUBLEATTACK);
    Give(robot, Card::SHIELD);
    ASSERT_TRUE(Play({{1, kRight, BehaviourType::Attack, 1}}));
    Hold(Define::Phase::Synchronization);
    robot->moduleCardExcutor->DestroyCardAll();
    // Puts a SHIELD back during Synchronization, as a rebuild from a snapshot does. If that
    // counted as a use, the count below would be 2.
    robot->moduleCardExcutor->ForcedSetModule(1, Deck().GetModuleFromDeck(Card::SHIELD), 0);

    std::map<Card, int>& uses = Zarn_GamePlayData::S->usedModuleCardCounts[1];
    EXPECT_EQ(uses[Card::DOUBLEATTACK], 1);
    EXPECT_EQ(uses[Card::SHIELD], 1);
}

TEST_F(ModuleTest, KillsByModuleAreReportedForTheirAchievements) {
    const struct {
        Card card;
        BehaviourType type;
        const char* achievement;
    } rows[] = {
        {Card::DOUBLEATTACK, BehaviourType::Attack, "2000022"},
        {Card::AMARGEDDON, BehaviourType::None, "2000023"},
        {Card::SAWBLADE, BehaviourType::Move, "2000024"},
    };
    for (const auto& row : rows) {
        ClearBoard();
        Hold(Define::Phase::SelectBehaviour);
        Give(Place(1, 38), row.card);
        // The victim stands two tiles to the right, within reach of the order, and has two hits
        // already, so one more destroys it.
        Place(2, 40)->SetHitCount(2);
        // Created after the setup, so that only lines logged during the round are counted.
        const LogRecorder log;
        ASSERT_TRUE(Play({{2, kRight, row.type, 1}}));
        EXPECT_EQ(log.Count(row.achievement), 1) << EnumName(row.card);
    }
}

// Each kind is drained, refilled with one copy and drained again. Two of each kind but one
// AMARGEDDON fits the 37 cards that Flaw expects: 18 kinds twice and one single.
TEST_F(ModuleTest, DeckHoldsTwoOfEachButOneArmageddonAndTakesOnlyItsOwnBack) {
    for (int number = 1; number < static_cast<int>(Card::MAX); ++number) {
        const auto card = static_cast<Card>(number);
        const Ref<Zarn_ModuleCardBase> copy = Deck().GetModuleFromDeck(card);
        ASSERT_TRUE(copy) << EnumName(card);
        EXPECT_EQ(static_cast<bool>(Deck().GetModuleFromDeck(card)), card != Card::AMARGEDDON);

        const auto starter = Deck().GetModulePrefab(copy->moduleType, card)->Instantiate()->Get<Zarn_ModuleCardBase>();
        // A card made from the prefab did not come out of the deck. Taking it in would add a card
        // to the match, so the deck must still be empty of this kind afterwards.
        starter->isNeedReturnToDeck = false;
        Deck().ReturnModuleCard(starter);
        EXPECT_FALSE(Deck().IsHaveModuleCard(card));
        Deck().ReturnModuleCard(copy);
        EXPECT_EQ(Deck().GetModuleFromDeck(card), copy);

        Localized("ModuleName_" + EnumName(card));
        Localized("ModuleDescription_" + EnumName(card));
    }
    const LogRecorder log;
    EXPECT_FALSE(Deck().GetModulePrefab(ModuleType::Max, Card::SHIELD)) << "no type holds it";
    EXPECT_EQ(log.Count("GetModulePrefab Error"), 1);
}

// A weight of 0 rules out DODGE and an empty stock rules out REPULSIONBLAST, which leaves two
// cards at 3 to 1. TELEPORT should then come up in 2000 * 3 / 4 = 1500 draws. The standard
// deviation is about 19, so a margin of 120 does not fail by chance.
TEST_F(ModuleTest, DrawFollowsTheWeightsOfWhatIsLeft) {
    std::map<Card, int>& weights = Deck().curModuleDeckSetting->cardWeights;
    weights[Card::DODGE] = 0;
    weights[Card::TELEPORT] = 3;
    weights[Card::STEERINGNOZZLE] = 1;
    TakeAll(Card::REPULSIONBLAST);

    std::map<Card, int> drawn;
    // Drawing shows a card without taking it out, or the few copies would not last for 2000 draws.
    for (int i = 0; i < 2000; ++i) ++drawn[Deck().DrawRandomCard(ModuleType::Movement)->card];
    EXPECT_EQ(drawn.size(), 2U);
    EXPECT_NEAR(drawn[Card::TELEPORT], 1500, 120);
}

// With EMP as the last kind in the deck, a request for a movement card falls back to it. An empty
// deck gives null, which callers must expect.
TEST_F(ModuleTest, ExhaustedTypeGivesACardOfAnother) {
    for (int number = 1; number < static_cast<int>(Card::MAX); ++number) {
        if (static_cast<Card>(number) != Card::EMP) TakeAll(static_cast<Card>(number));
    }
    EXPECT_EQ(Deck().DrawRandomCard(ModuleType::Movement)->card, Card::EMP);
    TakeAll(Card::EMP);
    EXPECT_FALSE(Deck().DrawRandomCard(ModuleType::Movement));
}

}  // namespace
