// Tiles, their items and the hazards, inside a training match.
#include <gmock/gmock.h>

#include <cmath>

#include "arena/Zarn_PrefabFactory.h"
#include "arena/Zarn_RandomBox.h"
#include "arena/hazards/Zarn_Ballista.h"
#include "arena/hazards/Zarn_PitMonster.h"
#include "engine/graphics/Renderer.h"
#include "game/MatchTest.h"
#include "match/Snapshot.h"
#include "robots/modules/Zarn_ModuleDeck.h"
#include "robots/modules/Zarn_TimeBomb.h"

using testing::ElementsAre;

namespace {

class TileTest : public MatchTest {
protected:
    void Start(MapType map) {
        StartTraining(map);
        PlaceRobots();
    }

    // Dereferences the arena's singleton, so it may be used only after Start has brought up a
    // match.
    static Zarn_ArenaSetter& Board() { return *Zarn_ArenaSetter::S; }
    static bool DeckHas(Card card) { return Zarn_ModuleDeck::S->IsHaveModuleCard(card); }
};

TEST_F(TileTest, ABoxHoldsItsCardOutOfTheDeck) {
    Start(MapType::Tokyo);
    // Emptied so that the list checked at the end holds only what this test changed.
    Board().needSyncTiles.clear();
    // The deck has only one of these.
    Tile(40)->SetModule(Card::AMARGEDDON);
    const Ref<Zarn_RandomBox> box = Tile(40)->moduleInstance->Get<Zarn_RandomBox>();
    EXPECT_EQ(box->r->MainMaterial().color, box->boxMaterials.at(ModuleType::Tactic).color);
    EXPECT_FALSE(DeckHas(Card::AMARGEDDON));

    // The only copy is in the box on tile 40, so this request leaves tile 41 empty instead of
    // making a second one.
    Tile(41)->SetModule(Card::AMARGEDDON);
    EXPECT_FALSE(Tile(41)->moduleInstance);
    EXPECT_EQ(Tile(41)->tileInModuleType, Card::NONE);

    // Replacing a box returns its card to the deck and does not raise the module count.
    Tile(40)->SetModule(Card::DODGE);
    EXPECT_TRUE(DeckHas(Card::AMARGEDDON));
    EXPECT_EQ(Tile(40)->tileInModuleType, Card::DODGE);
    EXPECT_EQ(Board().numOfModule, 1);
    // Tile 40 was set twice but is listed once, and the refused request on tile 41 adds nothing.
    EXPECT_THAT(Board().needSyncTiles, ElementsAre(Tile(40)));
}

TEST_F(TileTest, ARobotPicksUpWhatLiesOnItsWay) {
    Start(MapType::Rome);
    Stand(1, 13);
    Robot(1)->SetHitCount(2);
    Tile(22)->SetRepairKit();
    Tile(31)->SetModule(Card::AMARGEDDON);
    Tile(32)->SetRepairKit();
    Tile(40)->SetVictoryPoint();
    // Three steps forward from 13 pass 22 and 31 and end on 40. The kit on 32 lies one column
    // beside that path, so it must still be there afterwards.
    PlayOrders({Zarn_RobotBehavior(3, kForward, BehaviourType::Move, 1)}, {11, 11, 11, 11});
    RunUntil("the coin to be collected", [] { return Seat(1)->vp == 1; });

    EXPECT_EQ(Robot(1)->HitCount(), 1);
    EXPECT_FALSE(Tile(22)->isHaveRepairKit);
    EXPECT_TRUE(Tile(32)->isHaveRepairKit);
    // The box is gone from the board but its card is not back in the deck, unlike when a box is
    // replaced.
    EXPECT_FALSE(DeckHas(Card::AMARGEDDON));
    EXPECT_EQ(Board().numOfModule, 0);
    EXPECT_EQ(Board().numOfVPSetupTile, 0);
}

TEST_F(TileTest, SnapshotsRebuildATileWithoutDriftingTheCounts) {
    Start(MapType::Ruhrgebiet);
    // An empty snapshot clears whatever the match start laid out, so the counts below begin at
    // zero.
    for (const Ref<Zarn_Tile>& tile : Board().tileObjList) tile->Synchronization({});
    const auto counts = [] {
        return std::array{Board().numOfModule, Board().numOfVPSetupTile, Board().numOfRepairKit,
                          Board().numOfSetOnVoltageSpace};
    };
    // Tile 21 is one of this map's voltage spaces. It gets two coins, yet the expected coin count
    // is 1, because numOfVPSetupTile counts tiles and not coins.
    const TileData full{.tileInModule = Card::AMARGEDDON,
                        .numOfVP = 2,
                        .isHaveRepairKit = true,
                        .isHaveTimeBomb = true,
                        .isOnVoltage = true,
                        .timeBombOwnerPlayerNumber = 3,
                        .timeBombCount = 2};
    // Applying the same snapshot a second time must replace the items, not add to the counts.
    // Clearing twice below must likewise not take them under zero.
    for (int round = 0; round < 2; ++round) {
        Tile(21)->Synchronization(full);
        Step(2);
        EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 1));
        EXPECT_EQ(Tile(21)->timebombInstance->count, 2);
        EXPECT_EQ(Tile(21)->timebombInstance->ownerPlayerNumber, 3);
    }
    for (int round = 0; round < 2; ++round) Tile(21)->Synchronization({});
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(Tile(21)->isHavetimeBomb);
}

TEST_F(TileTest, AWarningOutranksOtherBlinksUntilItIsReset) {
    Start(MapType::Tokyo);
    const Ref<Zarn_Tile> tile = Tile(40);
    tile->SetBlinkOption(BlinkType::Attack, 0.5F);
    // The weaker option comes second, so the blink would take the tactic colour if the latest call
    // simply won.
    tile->SetBlinkOption(BlinkType::Tactic, 1);
    tile->SetBlinkOn(true);
    const auto isRed = [&] {
        const Color& color = tile->rend->MainMaterial().color;
        return std::abs(color.g - Zarn_Tile::damageColor.g) < 0.05F &&
               std::abs(color.b - Zarn_Tile::damageColor.b) < 0.05F;
    };
    // The colour changes as the tile blinks, so the test waits for a frame on which it comes close
    // to the damage colour.
    EXPECT_TRUE(StepUntil([&] { return tile->rend->IsRunning() && isRed(); }, 1));

    tile->SetBlinkOn(false);
    // Without this reset the earlier warning would still outrank the tactic option set next.
    tile->SetDefaultBlinkOption();
    tile->SetBlinkOption(BlinkType::Tactic, 1);
    Step(2);
    EXPECT_FALSE(tile->rend->IsRunning());
    EXPECT_EQ(tile->blinkColor, Zarn_Tile::tacticColor);
}

TEST_F(TileTest, AFallingTileTakesItsRobotAndBoxButFallsOnlyOnce) {
    Start(MapType::Ruhrgebiet);
    Stand(1, 12);
    Tile(13)->SetModule(Card::AMARGEDDON);
    Tile(13)->SetRepairKit();
    const TileList falling{Tile(12), Tile(13)};
    for (const Ref<Zarn_Tile>& tile : falling) tile->Fall();
    EXPECT_FALSE(Board().IsAllTileAnimationDone(falling));
    // Waits for the robot as well as the animation, as the two need not finish on the same frame.
    RunUntil("the fall", [&] { return Board().IsAllTileAnimationDone(falling) && !Robot(1); });

    EXPECT_EQ(Tile(13)->tileType, TileType::pits);
    // The box gives its card back to the deck, while the repair kit stays on the fallen tile.
    EXPECT_TRUE(DeckHas(Card::AMARGEDDON));
    EXPECT_TRUE(Tile(13)->repairKitInstance);
    // The tile is already a pit, so a second fall must not start the animation again.
    Tile(13)->Fall();
    EXPECT_FALSE(Tile(13)->isAnimationPlay);
}

TEST_F(TileTest, FullStartTilesSendTheNewcomerOneStepInward) {
    Start(MapType::Rome);
    // Keeps robot 1 off the start tiles. With 12 and 13 taken, 14 is the only free one, which
    // makes the random choice certain.
    Stand(1, 40);
    Stand(2, 12);
    Stand(3, 13);
    EXPECT_EQ(Board().GetRandomTileToPlace(Seat(1)->startingTiles), Tile(14));
    Stand(4, 14);
    // With all three taken, the answer is 22, one row inward of 13: 13 + 9.
    EXPECT_EQ(Board().GetRandomTileToPlace(Seat(1)->startingTiles), Tile(22));
}

TEST_F(TileTest, ThePitMonsterDragsInTheChosenNeighbour) {
    Start(MapType::TwinCity);
    // In the neighbour slots 0 and 5 of the pit.
    Stand(1, 29);
    Stand(2, 30);
    const Ref<Zarn_PitMonster> monster = Tile(20)->pitMonster->Get<Zarn_PitMonster>();
    // The test stood no robot beside pit 60, and the direction returned for it must leave the
    // monster idle.
    monster->DoAttack(Tile(60)->GetRobotDirectionInRandomAdjecentTiles(9));
    EXPECT_FALSE(monster->isMonsterActive);

    // Of the two robots beside pit 20, the value 9 picks the one in slot 5, robot 2 on tile 30.
    // Robot 1 in slot 0 must survive.
    monster->DoAttack(Tile(20)->GetRobotDirectionInRandomAdjecentTiles(9));
    EXPECT_TRUE(Tile(30)->blinkOn);
    RunUntil("the attack to end", [&] { return !monster->isMonsterActive; });
    EXPECT_TRUE(Robot(1));
    EXPECT_FALSE(Robot(2));
    EXPECT_FALSE(Tile(30)->blinkOn);
}

TEST_F(TileTest, ThePitMonsterGivesUpOnARobotBehindAWall) {
    Start(MapType::TwinCity);
    Stand(1, 29);
    // Half a pitch forward of tile 20 is the seam to tile 29, so the wall stands between the
    // monster and its prey.
    Content::Load<Template>("templates/Arena/Wall")->Instantiate(Tile(20)->Position() + Vector3(0, 2.2F, 1.1F), {});
    const Ref<Zarn_PitMonster> monster = Tile(20)->pitMonster->Get<Zarn_PitMonster>();
    monster->DoAttack(kForward);
    EXPECT_TRUE(StepUntil([&] { return !monster->isMonsterActive; }, 6));
    EXPECT_EQ(Tile(29)->GetRobotInTile(), Robot(1));
}

TEST_F(TileTest, ABoltWoundsEveryRobotInItsLaneOnce) {
    Start(MapType::Rome);
    Stand(1, 37);
    Stand(2, 43);
    Stand(3, 49);
    Stand(4, 31);
    // Set by hand so that the last check shows the bolt clearing the blink along its lane.
    Tile(40)->SetBlinkOn(true);
    const Ref<SceneObject> bolt = Zarn_PrefabFactory::S->PopObject(Define::Objects::Ballista);
    bolt->SetPosition(Board().ballistaLaunchPoints.at(3)->Position());
    // The lane is row 4. Robots 1 and 2 stand in it on 37 and 43, while 3 and 4 stand in the rows
    // on either side, so only the first two may be hit.
    bolt->Get<Zarn_Ballista>()->Init(kRight, Board().GetTiles(36, 44));
    // The bolt is switched off when it lands, not destroyed, so the reference can still be asked.
    RunUntil("the bolt to land", [&] { return !bolt->IsActive(); });
    // These extra frames give a second hit on the same robot time to show up.
    Step(60);

    EXPECT_THAT((std::array{Robot(1)->HitCount(), Robot(2)->HitCount(), Robot(3)->HitCount(), Robot(4)->HitCount()}),
                ElementsAre(1, 1, 0, 0));
    EXPECT_TRUE(Board().IsAllTileBlinkOff());
}

TEST_F(TileTest, TheFactoryHasATemplateForEveryKey) {
    Start(MapType::Tokyo);
    const Zarn_PrefabFactory& factory = *Zarn_PrefabFactory::S;
    // All but None and Max.
    EXPECT_EQ(factory.objectPrefabs.size(), EnumMembers<Define::Objects>().size() - 2);
    EXPECT_EQ(factory.vfxPrefabs.size(), EnumMembers<Define::Effects>().size() - 2);

    // The recorder has to exist before the call whose message it counts. A key without a template
    // gives a null object and one log line, not an exception.
    const LogRecorder log;
    EXPECT_FALSE(Zarn_PrefabFactory::S->PopObject(Define::Objects::Max));
    EXPECT_EQ(log.Count("[Ojbect]Not contain Key:Max"), 1);
}

}  // namespace
