// Random orders on crowded random boards of the real maps. ZARN_SOAK_ORDERS sets how many per map, and ZARN_SOAK_SEED
// which ones.
#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/Hazards.h"
#include "robots/BattleTest.h"

namespace {

// A few rounds on one board let the effects of one meet the next, such as bombs that are still
// ticking, before the board gets too empty.
constexpr int kOrdersPerBoard = 4;

// A variable that is set wins over the fallback of every test that reads it. Text that is no
// number becomes 0, and with 0 orders no round is played.
int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// Deals a board around one tile and one line through it, plays random rounds there and checks
// after each that the board came to rest without a flaw. All choices come from random_, so the
// seed and the number of orders fix the whole run, and an added or removed draw changes everything
// after it.
class SoakTest : public BattleTest {
protected:
    // One line for each round: the board, the orders, and the board that they left.
    std::vector<std::string> Soak(int orders) {
        // Starting again from the seed lets a second call repeat the first one's choices.
        random_ = Random(Setting("ZARN_SOAK_SEED", 1));
        arrivesInReverse_ = !Seat(1)->IsLocal();
        std::vector<std::string> history;
        // Ends at the first failure, since later rounds would start from a broken board.
        for (int played = 0; played < orders && !HasFailure(); ++played) {
            // RandomOrder picks from the robots in the arena, so an empty arena needs a new deal
            // at once.
            if (played % kOrdersPerBoard == 0 || Board().robotsInArena.empty()) {
                ClearBoard();
                // Gives 0, 1 or 2: with 300 orders, rounds 0 to 99 are in the first third and
                // round 100 begins the second. The map changes before the deal, so that nothing is
                // placed on floor that is about to go.
                ChangeMap(3 * played / orders);
                DealBoard();
            }
            const std::string before = Describe();
            std::vector<Zarn_RobotBehavior> round{RandomOrder()};
            // Whatever is still going on after an order would meet the next one.
            if (OneIn(4)) round.push_back(RandomOrder());
            // Filled from random_ as well, so that these values repeat with the seed and mostly
            // lie where the robots are.
            for (int& value : Data().randomOptionValues) value = NearbyTile()->tileIndex;
            // A hazard follows about one round in eight, and only if the round itself came to
            // rest.
            const bool cameToRest = Play(round) && (!hasHazards || !OneIn(8) || StrikeWithHazard());
            history.push_back(fmt::format("round {}: {}-- {}--> {}", played, before, Describe(round), Describe()));
            EXPECT_TRUE(cameToRest) << history.back();
            EXPECT_EQ(Flaw(), "") << history.back();
        }
        return history;
    }

    bool hasHazards = true;

private:
    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }
    // Range leaves out its upper end, so neither the value 0 nor MAX comes up.
    Card RandomCard() { return static_cast<Card>(random_.Range(1, static_cast<int>(Card::MAX))); }

    Vector3 RandomDirection(bool mayBeDiagonal) {
        const int steps = mayBeDiagonal ? 8 : 4;
        // Turns forward by a multiple of 45 or 90 degrees. Step 3 of 8 is 360 * 3 / 8 = 135
        // degrees.
        return Euler(0, 360.0F * static_cast<float>(random_.Range(0, steps)) / static_cast<float>(steps), 0) * kForward;
    }

    // Mostly on one line, where robots meet.
    Ref<Zarn_Tile> NearbyTile() {
        const Vector3 direction = OneIn(4) ? RandomDirection(true) : line_;
        // Zero to four tiles away from the focus, so the focus itself can come up.
        return Board().GetTile(focus_, direction, random_.Range(0, 5));
    }

    static bool HasFloor(Ref<Zarn_Tile> tile) {
        return tile->tileType != TileType::pits && tile->tileType != TileType::none;
    }

    // In the second and the last third of the run, Ruhrgebiet has collapsed once and twice.
    void ChangeMap(int third) {
        if (Data().mapType == MapType::Ruhrgebiet && third > 0) {
            const auto collapse = static_cast<Hazards::Collapse>(third);
            // This is called for every new board of a third, but the floor may fall only once. If
            // the first tile of this collapse is gone already, it has happened.
            if (!HasFloor(Hazards::TilesOf(collapse).front())) return;
            EXPECT_TRUE(RunToEnd(Hazards::CollapseFloor(collapse)));
        } else if (Data().mapType == MapType::Tokyo && OneIn(5)) {
            OneIn(2) ? Board().DisappearWalls() : Board().AppearAllWalls();
            // Two seconds of frames for the walls to finish moving before robots are dealt.
            Step(2 * Time::kFramesPerSecond);
        }
    }

    void DealBoard() {
        // Draws until it meets a tile with floor, so the map must have at least one.
        do focus_ = random_.Pick(Board().tileObjList);
        while (!HasFloor(focus_));
        // Diagonals are allowed on one board in three and make up half of the draws there, so
        // about one line in six is diagonal.
        line_ = RandomDirection(OneIn(3));

        TileList free{focus_};
        // Tiles without floor and repeats are dropped, so there may be fewer than four tiles, but
        // never less than the focus.
        for (int tries = 0; tries < 16; ++tries) {
            const Ref<Zarn_Tile> tile = NearbyTile();
            if (HasFloor(tile) && std::ranges::count(free, tile) == 0) free.push_back(tile);
        }
        std::vector<int> players{1, 2, 3, 4};
        // Varies who sits where. Turned by one, the players are 2, 3, 4, 1, and the swap then
        // makes that 2, 4, 3, 1.
        std::rotate(players.begin(), players.begin() + random_.Range(0, 4), players.end());
        if (OneIn(2)) std::swap(players[1], players[2]);
        const int robots = std::min(static_cast<int>(free.size()), Zarn_PlayerManager::kSeats);
        for (int i = 0; i < robots; ++i) {
            // Only the order of arrival is reversed. Each player still gets the same tile, so both
            // clients hold the same board.
            const int next = arrivesInReverse_ ? robots - 1 - i : i;
            Spawn(players[next], free[next]->tileIndex);
        }
        EXPECT_TRUE(Rest());
        // The draws are handed out in the order of robotsInArena. That order has to be the same on
        // both clients, whatever the order of arrival, or their matches would part here.
        for (const Ref<Zarn_Robot>& robot : Board().robotsInArena) Equip(robot);
        for (auto tile = free.begin() + robots; tile != free.end(); ++tile) PutItem(*tile);
    }

    void Equip(Ref<Zarn_Robot> robot) {
        // A robot that has been through a snapshot stands a little lower than one that has just been placed.
        if (OneIn(2)) {
            RobotData record;
            record.tileIdx = robot->Tile()->tileIndex;
            record.ownerPlayerNumber = robot->PlayerNumber();
            record.lookDirection = Zarn_Utils::Vector3ToString(RandomDirection(true));
            // The record is filled with no more than place, owner and direction, so hits, cards
            // and bomb are given after it.
            robot->SynchronizationStart(record);
        }
        if (OneIn(4)) robot->playerInfo->playerType = PlayerType::AI;
        // Draws of -2, -1 and 0 all mean unhurt, which makes that the most frequent case. The
        // highest draw is one hit short of fatal.
        robot->SetHitCount(std::max(random_.Range(-2, Zarn_Robot::kFatalHits), 0));
        // Up to three cards. The result of Give is not looked at, so fewer may be taken.
        for (int cards = random_.Range(0, 4); cards > 0; --cards) Give(robot, RandomCard());
        if (OneIn(10)) robot->SetTimeBomb(RandomBomb(robot->Tile()));
    }

    void PutItem(Ref<Zarn_Tile> tile) {
        switch (random_.Range(0, 8)) {
            case 0: return tile->SetVictoryPoint();
            case 1: return tile->SetRepairKit();
            case 2: return tile->SetModule(RandomCard());
            case 3: return tile->SetTimeBomb(RandomBomb(tile));
            // The values 4 to 7 end here, so about half of the tiles left over get voltage.
            default: return tile->SetVoltage();
        }
    }

    Ref<Zarn_TimeBomb> RandomBomb(Ref<Zarn_Tile> tile) {
        const int owner = random_.Range(1, Zarn_PlayerManager::kSeats + 1);
        // Any count from 1 to that of a fresh bomb, so some are about to go off.
        return MakeBomb(owner, random_.Range(1, Zarn_Projectile::kFreshCount + 1), tile->Position());
    }

    Zarn_RobotBehavior RandomOrder() {
        const Ref<Zarn_Robot> robot = random_.Pick(Board().robotsInArena);
        // A robot with cards attacks in half of its orders, one without in a quarter.
        const bool attacks = OneIn(robot->moduleCardExcutor->GetCurEquipNormalCards().empty() ? 4 : 2);
        Vector3 direction = OneIn(4) ? RandomDirection(true) : line_;
        // The others mostly stand further along the line than the focus, so turning round aims
        // them back at it.
        if (robot->Tile() != focus_ && OneIn(2)) direction = -direction;
        return {random_.Range(1, 6), direction, attacks ? BehaviourType::Attack : BehaviourType::Move,
                robot->PlayerNumber()};
    }

    bool StrikeWithHazard() {
        // The phase is held before the hazard starts. On a map without a strike of its own, just
        // Settle and Resolve run.
        Hold(Define::Phase::SuddenDeath);
        const int value = random_.Range(0, Zarn_ArenaSetter::kTileCount);
        bool isOver = true;
        if (Data().mapType == MapType::TwinCity) isOver = RunToEnd(Hazards::WakePitMonster(value));
        if (Data().mapType == MapType::Rome) isOver = RunToEnd(Hazards::FireBallista(value % Hazards::kBallistaLanes));
        if (Data().mapType == MapType::Tokyo) isOver = RunToEnd(Hazards::FireSatellite(NearbyTile()));
        return isOver && RunToEnd(Hazards::Settle()) && Resolve();
    }

    // Names everything needed to play the round again by hand.
    static std::string Describe(const std::vector<Zarn_RobotBehavior>& round) {
        std::string text;
        for (const Zarn_RobotBehavior& order : round) {
            text += fmt::format("player {} {} {} ({:.1f} {:.1f}) ", order.playerNumber, EnumName(order.behaviourType),
                                order.behaviourPoints, order.direction.x, order.direction.z);
        }
        return text;
    }

    // This text is also what the two clients are compared by, so it holds board state and nothing
    // that depends on which seat is local. Positions are rounded to a tenth.
    static std::string Describe() {
        std::string text;
        for (int player = 1; player <= Zarn_PlayerManager::kSeats; ++player) {
            text += fmt::format("{}{}:{}", player, Seat(player)->IsComputer() ? "cpu" : "", StateOf(player));
            if (const Ref<Zarn_Robot> robot = Seat(player)->GetRobot()) {
                const Vector3 position = robot->Position();
                text +=
                    fmt::format("@{}({:.1f} {:.1f}) yaw {:.0f} {}", robot->Tile()->tileIndex, position.x, position.z,
                                EulerAngles(robot->sceneObject->Rotation()).y, robot->fsm->currentState->name);
            }
            text += "; ";
        }
        for (const Ref<Zarn_Tile>& tile : Board().tileObjList) {
            if (tile->timebombInstance) text += fmt::format("bomb@{} ", tile->tileIndex);
            if (tile->moduleInstance) text += fmt::format("{}@{} ", EnumName(tile->tileInModuleType), tile->tileIndex);
        }
        return text;
    }

    Random random_{0};
    bool arrivesInReverse_ = false;
    Ref<Zarn_Tile> focus_;
    Vector3 line_;
};

// A fixture of its own, because the obstacle course runs on SoakTest without a parameter.
class MapSoakTest : public SoakTest, public testing::WithParamInterface<MapType> {};

// No map is this cluttered, so the rare meetings of pushes with walls, traps and pits come often here.
TEST_F(SoakTest, OrdersComeToRestOnAnObstacleCourse) {
    OpenFloor({".!.!. .|. .!. O .", ". .|.!.!.!. . .!.", "O .!. . .!.|. . .", ".!. .!.!. .!.!.|.", ". . .|. O .!. .!.",
               ".|.!.!. . .|.!. .", ". O .!.|.!. . .!."});
    hasHazards = false;
    Soak(Setting("ZARN_SOAK_ORDERS", 300));
}

TEST_P(MapSoakTest, EveryOrderComesToRestWithEachRobotAloneOnACentre) {
    OpenMap(GetParam());
    Soak(Setting("ZARN_SOAK_ORDERS", 300));
}

TEST_P(MapSoakTest, AnotherClientPlaysTheSameMatch) {
    // A smaller default than above, as each order is played twice.
    const int orders = Setting("ZARN_SOAK_ORDERS", 100);
    OpenMap(GetParam());
    const std::vector<std::string> first = Soak(orders);

    Restart(DefaultOptions());
    StartServices();
    // The second match starts at another frame, so an outcome that hung on the frame count would
    // show up as a difference.
    Step(12345);
    OpenMap(GetParam(), {3, SkinType::Military, false});
    const std::vector<std::string> second = Soak(orders);

    // If the first run failed, the second plays no rounds, and the sizes already differ here.
    ASSERT_EQ(first.size(), second.size());
    // Stops at the first round that differs, since the later ones only follow from it.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapSoakTest,
                         testing::Values(MapType::TwinCity, MapType::Rome, MapType::Ruhrgebiet, MapType::Tokyo),
                         [](const auto& map) { return EnumName(map.param); });

}  // namespace
