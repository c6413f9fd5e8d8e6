/*
 * Matches are tested from the wait for players to the result, with clients played by the test and
 * a clock that it moves. A round goes through messages 34, 37, 39, 41 and 44, which act as
 * barriers: the answer comes when the players still taking part have sent theirs. Seat() signs up
 * the players and brings them into a match, Pass() sends barriers for all of them, Outcome writes
 * message 44 and Players reads message 46. The clients check order numbers as frames arrive, so a
 * gap fails a test that does not look for it.
 */
#include <fmt/core.h>

#include <random>

#include "ServerTest.h"

namespace {

using testing::Contains;
using testing::Not;

// What a seat is in messages 31 and 46. A seat can change its kind during a match, for example
// when its player leaves or the host's part passes on.
constexpr int kAi = 1, kPlayer = 2, kHost = 3;
constexpr const char* kNorth = "(0.0, 0.0, 1.0)";

// The state of the board at the end of a round, as a client reports it in message 44. Tests change
// the fields between rounds; what they leave alone is sent again as it was.
struct Outcome {
    int round = 1;
    Ints points = {0, 0, 0, 0};
    // Pairs of owner and tile.
    std::vector<std::pair<int, int>> robots = {{1, 10}, {2, 20}, {3, 30}, {4, 40}};
    Ints repairKits;

    Bytes ToFrame() const {
        FrameWriter frame(EPacketType::TotalTurnOverPacket);
        frame.Add(round, 0, 0, 4, static_cast<int>(repairKits.size()));
        for (int tile : repairKits) frame.Add(tile, 1, 0, 0, true, false, false, 0, 0);
        frame.Add(static_cast<int>(robots.size()));
        for (const auto& [owner, tile] : robots) frame.Add(tile, owner, 0, 0, 0, 0, 1, 0, kNorth, false, 0, 0);
        // The players are written out of seat order, so a reader that went by position instead of
        // by number would mix up their points.
        for (int player : {3, 1, 4, 2}) {
            // The last field of a player says whether a robot of theirs is still in the list
            // above.
            const auto isOwn = [&](const auto& robot) { return robot.first == player; };
            frame.Add(player, points[player - 1], kHost, std::any_of(robots.begin(), robots.end(), isOwn));
        }
        return frame.ToBytes();
    }
};

// Message 46, by player.
struct Players {
    explicit Players(const Client& client) {
        FrameReader frame = client.Read(46);
        // The first int is the next order number, which Client::CheckOrder checks; the second is
        // the round.
        round = ReadInts(frame, 5)[1];
        for (int player = 1; player <= 4; ++player) {
            const Ints robot = ReadInts(frame, 8);
            EXPECT_EQ(robot[1], player);
            tiles.push_back(robot[0]);
            EXPECT_EQ(frame.Text(), kNorth);
            frame.Bool();
            ReadInts(frame, 4);
        }
        for (int player = 1; player <= 4; ++player) {
            types.push_back(ReadInts(frame, 3)[2]);
            // The robot rows come first and have a tile even for a destroyed robot. Whether it
            // stands is known only from the player rows, so its tile is overwritten here.
            if (!frame.Bool()) tiles[player - 1] = -1;
            frame.Text();
        }
        EXPECT_TRUE(frame.IsAtEnd());
    }

    int round = 0;
    // -1 for a destroyed robot.
    Ints tiles;
    Ints types;
};

class MatchTest : public ServerTest {
protected:
    // Up to message 31, which is taken.
    void Seat(int humans) {
        for (int seat = 1; seat <= humans; ++seat) players.push_back(&SignUp(fmt::format("P{}", seat)));
        // Requests go out in seat order after everybody has signed up, so that P(1) becomes player
        // 1 and the host.
        for (Client* player : players) player->Send(30, 0, 0);
        Wait(settings.waits.matching);
        for (Client* player : players) player->Take();
    }

    // Everybody passes the barriers of those messages, and takes the answers.
    void Pass(const Ints& barriers) {
        for (int type : barriers) {
            // The 7 is an extra value that 34 needs; the other barriers are sent with it too.
            // Message 44 has to carry a whole board and is built from outcome.
            for (Client* player : players) player->SendBytes(type == 44 ? outcome.ToFrame() : Frame(type, 7));
        }
        // Taking here drops what came earlier from the inboxes, so a test that wants to see it
        // must look before the next Pass() or in lastTaken.
        for (Client* player : players) lastTaken = player->Take();
    }

    Client& P(int number) { return *players[number - 1]; }

    std::vector<Client*> players;
    Outcome outcome;
    // By the last player.
    Ints lastTaken;
};

TEST_F(MatchTest, FillsTheSeatsWithComputerPlayersAfterAShortWait) {
    Client &ann = SignUp("Ann"), &bob = SignUp("Bob"), &eve = SignUp("Eve");
    bob.Send(59, 2, 5000025);
    bob.Take();
    eve.Send(30, 0, 0);
    ann.Send(30, 1, 3);
    eve.Send(32);
    bob.Send(30, 2, 4);
    // Eve is told of herself and of Ann. She has left before Bob asks, so his arrival does not
    // reach her, and he counts two waiting players.
    EXPECT_THAT(eve.Take(), ElementsAre(29, 29, 32));
    Wait(settings.waits.matching - Seconds(0.1));
    EXPECT_THAT(bob.Take(), ElementsAre(29));
    EXPECT_EQ(bob.Read(29).Int(), 2);

    // Together the two waits exceed the matching time by 0.1 seconds, which keeps rounding of the
    // fractions from deciding the result.
    Wait(Seconds(0.2));
    EXPECT_THAT(bob.Take(), ElementsAre(30, 31));
    EXPECT_EQ(bob.Read(30).Int(), 2);
    const Ints lineup = bob.Fields(31, 13);
    EXPECT_THAT(Ints(lineup.begin() + 1, lineup.begin() + 7), ElementsAre(kHost, kPlayer, kAi, kAi, 1, 2));
    // Ann asked for skin 3 without owning it and gets 0. Bob bought his, so his 4 stands.
    EXPECT_THAT((Ints{lineup[9], lineup[10]}), ElementsAre(0, 4)) << "only an owned skin is worn";
    EXPECT_THAT(eve.Take(), IsEmpty());
}

TEST_F(MatchTest, CostsOneBatteryWhetherOrNotTheClientReportsIt) {
    settings.startingGrant.battery = 1;
    Seat(2);
    P(1).Send(55, -1);
    for (Client* player : players) {
        player->Send(33);
        EXPECT_EQ(player->Balances()[2], 0);
        player->Send(30, 0, 0);
        // With no battery left, the request for another match is turned down with 32.
        EXPECT_THAT(player->Take(), ElementsAre(32));
    }
    Client& rich = SignUp("Rich");
    rich.Send(60, 105, 3);
    rich.Send(30, 0, 0);
    Wait(settings.waits.matching);
    rich.Send(55, -1);
    rich.Take();
    // 1 + 3 - 1 = 3. A starting balance of 4 leaves room for a double charge to show, which would
    // make it 2.
    EXPECT_EQ(rich.Read(55).Int(), 3);
}

TEST_F(MatchTest, EachBarrierWaitsForEveryPlayerAndIgnoresMessagesOutOfTurn) {
    Seat(2);
    const std::vector<std::pair<Bytes, Ints>> barriers = {
        {Frame(34, 7), {35}}, {Frame(37), {37}}, {Frame(39), {39}}, {Frame(41), {41}}, {outcome.ToFrame(), {45, 46}}};
    for (const auto& [message, answer] : barriers) {
        P(1).SendBytes(message);
        // The repeated message must not stand in for the player who is still missing.
        P(1).SendBytes(message);
        for (const auto& other : barriers) {
            if (other.first != message) P(2).SendBytes(other.first);
        }
        // A 44 that breaks off after its header neither counts as a snapshot nor closes the
        // connection, since P(2) goes on sending below.
        P(2).Send(44, 1, 0, 0, 4);
        EXPECT_THAT(P(1).Take(), IsEmpty());
        P(2).SendBytes(message);
        EXPECT_EQ(P(1).Take(), answer);
        EXPECT_EQ(P(2).Take(), answer);
    }
}

TEST_F(MatchTest, RelaysOnlyTheFirstPlacementAndOrderOfASeatFromWhoeverMayActForIt) {
    Seat(2);
    Pass({34});
    // Seat 2 belongs to a person, so not even the host may place for it. Seat 3 is a computer
    // player, for which P(2) may not act because it is not the host.
    P(1).Send(36, 0, 2, 0, 3);
    P(2).Send(36, 0, 3, 0, 3);
    EXPECT_THAT(P(2).Take(), IsEmpty());
    P(2).Send(36, 0, 2, 4, 0);
    P(2).Send(36, 0, 2, 5, 0);
    EXPECT_THAT(P(2).Take(), ElementsAre(36));
    // The first tile, 4, has been kept and the later 5 dropped.
    EXPECT_THAT(P(2).Fields(36, 3), ElementsAre(2, 4, 0));

    Pass({37});
    P(2).Send(38, 0, 2, 0, 0, 3, kNorth, 1);
    P(2).Send(38, 0, 2, 0, 0, 0, kNorth, 0);
    P(2).Send(38, 0, 1, 0, 0, 0, kNorth, 0);
    EXPECT_THAT(P(1).Take(), ElementsAre(38));
    // Copied now, because the next Take() replaces the messages that Fields() reads.
    const Ints first = P(1).Fields(38, 4);
    EXPECT_THAT((Ints{first[0], first[3]}), ElementsAre(2, 3));
    P(1).Send(38, 0, 4, 0, 0, 2, kNorth, 2);
    P(1).Send(42, 0, 1, 0);
    P(1).Send(64, 0, 2, 9000001);
    P(1).Send(40, 0, 1, 1);
    P(1).Send(83);
    // As host, P(1) may give the order of seat 4. Nothing comes of the 64 in the name of seat 2,
    // of the 40 or of the 83.
    EXPECT_THAT(P(1).Take(), ElementsAre(38, 42));
    // The second field grows from one order to the next, although the clients send 0 in it.
    EXPECT_GT(P(1).Fields(38, 2)[1], first[1]);

    Pass({39});
    P(1).Send(43, 0, 1, 0);
    P(1).Send(64, 0, 1, 9000001);
    EXPECT_THAT(P(2).Take(), ElementsAre(64));

    // Without a robot in the snapshot, seat 3 may be placed again in the next round, while seat 1
    // may not.
    outcome.robots = {{1, 10}, {2, 20}, {4, 40}};
    Pass({41, 44, 34});
    P(1).Send(36, 0, 1, 0, 3);
    P(1).Send(36, 0, 3, 8, 3);
    EXPECT_THAT(P(2).Take(), ElementsAre(36)) << "a robot that stands is not placed again";
}

TEST_F(MatchTest, HandsBackTheHostsSnapshotAsAWholeBoardAndCountsDisagreements) {
    Seat(2);
    Pass({34, 37, 39, 41});
    outcome.robots = {{4, 41}, {1, 11}, {2, 21}};
    outcome.repairKits = {33};
    P(1).SendBytes(outcome.ToFrame());
    // P(2) now has robot 4 on tile 42 and the host has it on 41. The host's version is handed out,
    // and the difference is counted.
    outcome.robots[0].second = 42;
    P(2).SendBytes(outcome.ToFrame());
    P(2).Take();

    const Players state(P(2));
    EXPECT_EQ(state.round, 1);
    EXPECT_THAT(state.tiles, ElementsAre(11, 21, -1, 41));
    EXPECT_THAT(state.types, ElementsAre(kHost, kPlayer, kAi, kAi));
    FrameReader tiles = P(2).Read(45);
    ASSERT_EQ(tiles.Count(), 81);
    for (int tile = 0; tile < 81; ++tile) {
        EXPECT_EQ(ReadInts(tiles, 4)[0], tile);
        EXPECT_EQ(tiles.Bool(), tile == 33);
        tiles.Bool();
        tiles.Bool();
        ReadInts(tiles, 2);
    }
    EXPECT_EQ(Server().Counts().desyncs, 1);

    Pass({34, 37, 39, 41});
    P(1).SendBytes(outcome.ToFrame());
    // The same robots in another order are no disagreement, so the count stays at 1.
    std::reverse(outcome.robots.begin(), outcome.robots.end());
    P(2).SendBytes(outcome.ToFrame());
    EXPECT_EQ(Server().Counts().rounds, 2);
    EXPECT_EQ(Server().Counts().desyncs, 1);
}

TEST_F(MatchTest, DrawsItemsOnFreeGroundAndStrikesOnWhatStillStands) {
    settings.mapsInPlay = {MapType::Ruhrgebiet};
    // Of these four tiles, 31 holds the repair kit and 40 the robot of player 4, which leaves 32
    // and 39 for items.
    settings.maps[MapType::Ruhrgebiet].itemTiles = {31, 32, 39, 40};
    outcome.repairKits = {31};
    Seat(1);
    Pass({34, 37, 39, 41, 44});
    for (int round = 2; round <= 20; ++round) {
        Pass({34, 37, 39, 41, 44});
        const Ints items = P(1).Fields(35, 4);
        EXPECT_THAT(items[1], testing::AnyOf(56, 60, 50, 24));
        EXPECT_THAT(items[3], testing::AnyOf(32, 39));
        // In even rounds both free tiles are used: if one item lies on 39, the other is on 32 + 39
        // - 39 = 32. In odd rounds the field is 0.
        EXPECT_EQ(items[2], round % 2 == 0 ? 32 + 39 - items[3] : 0);
        EXPECT_THAT(P(1).Fields(39, 4),
                    testing::Each(testing::AnyOfArray(MapTiles::ArmageddonTargets(round, MapType::Ruhrgebiet))));
    }
}

TEST_F(MatchTest, TicksUntilTheSimulationAndSuppliesWhatIsMissing) {
    settings.mapsInPlay = {MapType::Tokyo};
    Seat(2);
    Wait(Seconds(2));
    Pass({34});
    // The two seconds before the set-up have produced no 28.
    EXPECT_THAT(lastTaken, ElementsAre(35));
    for (int tenth = 0; tenth < 35; ++tenth) Wait(Seconds(0.1));
    // 35 steps of 0.1 seconds make 3.5 seconds, hence three whole ticks.
    EXPECT_THAT(P(1).Take(), ElementsAre(28, 28, 28));

    for (int seat : {1, 3, 4}) P(1).Send(36, 0, seat, 0, seat);
    P(1).Take();
    Wait(settings.waits.placement);
    // Only seat 2 was missing, so the server supplies one placement. Wait() moves the clock in one
    // jump with a single update, and a single 28 comes of it.
    EXPECT_THAT(P(1).Take(), ElementsAre(28, 36));
    EXPECT_THAT(P(1).Fields(36, 3), ElementsAre(2, testing::AnyOf(3, 4, 5), 0));

    Pass({37});
    P(1).Send(38, 0, 1, 0, 0, 3, kNorth, 1);
    Wait(settings.waits.orders);
    // The host's own order is relayed at once; the three missing ones follow when the time is up.
    EXPECT_THAT(P(1).Take(), ElementsAre(38, 28, 38, 38, 38));

    Pass({39});
    P(2).Send(41);
    Wait(settings.waits.stall);
    // P(1) has not sent 41 and is put out of the match, after which the barrier opens for P(2). No
    // 28 comes during this wait.
    EXPECT_THAT(P(1).Take(), ElementsAre(4));
    EXPECT_THAT(P(2).Take(), ElementsAre(41));
}

TEST_F(MatchTest, EndsInsteadOfASnapshotAndPaysWhatTheResultScreenShows) {
    Seat(2);
    Pass({34, 37, 39});
    // Both clients report the same events, and the totals below have to come out as if they had
    // been reported once.
    for (Client* reporter : players) {
        reporter->Send(56, 0, 2, 1);
        reporter->Send(57, 0, 2, 1);
        reporter->Send(58, 0, 1, 2, 1);
        reporter->Send(40, 0, 2, 2);  // A coin.
        reporter->Send(40, 0, 2, 1);  // Sudden death.
        reporter->Send(58, 0, 1, 2, 3);
        reporter->Send(40, 0, 2, 3);  // A coin.
        for (int id : {2000014, 2000014, 2000024, 2000024, 2000004, 2000034}) {
            reporter->Send(51, id, 2, true);
            reporter->Send(51, id, 1, true);
        }
    }
    outcome.points = {0, 3, 0, 0};
    outcome.robots = {{2, 20}};
    Pass({41, 44});
    // The three points of player 2 end the match, so 47 takes the place of 45 and 46.
    EXPECT_THAT(lastTaken, ElementsAre(41, 47));
    EXPECT_THAT(P(2).Fields(47, 4), ElementsAre(0, 2, 175, 60));
    P(2).Send(64, 0, 2, 9000001);
    Wait(Seconds(5));
    EXPECT_THAT(P(2).Take(), IsEmpty());

    Ints expected(31);
    // The unnamed Ints lives until the end of the statement, so its iterator stays valid while the
    // values are copied.
    std::copy_n(Ints{1, 2, 2, 0, 1, 1, 1, 0, 0, 0, 1}.begin(), 11, expected.begin());
    expected[20] = 2;
    expected[30] = 175;
    // 500 + 175 = 675 gold, the same 175 that message 47 shows and counter 30 keeps; the battery
    // is the one the match cost.
    EXPECT_THAT(P(2).Balances(), ElementsAre(675, 50, 4));
    EXPECT_EQ(P(2).Fields(22, 31), expected);
    EXPECT_THAT(P(2).Fields(21, 5), ElementsAre(1, 1, 2, 2, 1));
    EXPECT_THAT(P(1).Balances(), ElementsAre(540, 50, 4));
    EXPECT_THAT(P(1).Fields(22, 11), ElementsAre(1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0));

    P(2).Send(50, 1000002);
    EXPECT_EQ(P(2).Balances()[1], 55);
    Wait(Seconds(24 * 60 * 60));
    P(2).Send(50, 1000004);
    // A new day has cleared the daily counters, so this claim pays nothing.
    EXPECT_THAT(P(2).Balances(), ElementsAre(675, 55, 4));
    EXPECT_THAT(P(2).Fields(21, 5), ElementsAre(0, 0, 0, 0, 0));

    P(2).Send(30, 0, 0);
    Wait(settings.waits.matching);
    P(2).Send(34, 7);
    EXPECT_THAT(P(2).Take(), ElementsAre(29, 30, 31, 35));
}

TEST_F(MatchTest, HoldsNewsUntilAClientHasSetUpAndExitsUntilTheSnapshot) {
    Seat(4);
    P(1).Send(32);
    P(2).Send(34, 7);
    P(2).Send(64, 0, 2, 9000001);
    EXPECT_THAT(P(1).Take(), ElementsAre(4));
    EXPECT_THAT(P(3).Take(), IsEmpty());
    P(3).Send(34, 7);
    // P(3) had not sent its 34, so the exit of P(1) and the 64 were kept for it and come in their
    // old order.
    EXPECT_THAT(P(3).Take(), ElementsAre(33, 64));

    Pass({34, 37, 39});
    P(3).Send(41);
    P(4).Send(41);
    // P(3) and P(4) have already sent 41, so losing P(2) opens the barrier. Its exit is held back
    // until the snapshot.
    P(2).CutSocket();
    EXPECT_THAT(P(3).Take(), ElementsAre(41));
    Pass({44});
    EXPECT_THAT(lastTaken, ElementsAre(41, 33, 45, 46));
    FrameReader exit = P(4).Read(33);
    EXPECT_EQ(exit.Int(), 2);
    EXPECT_TRUE(exit.Bool());
    // With seats 1 and 2 gone, seat 3 has become the host.
    EXPECT_THAT(Players(P(4)).types, ElementsAre(kAi, kAi, kHost, kPlayer));

    // In the placements a standing robot may be picking up a card, which a computer player treats otherwise.
    Pass({34});
    P(4).Send(33);
    EXPECT_THAT(P(3).Take(), IsEmpty());
    P(3).Send(37);
    EXPECT_THAT(P(3).Take(), ElementsAre(33, 37));
}

TEST_F(MatchTest, APausedPlayerComesBackWithTheNextSnapshot) {
    Seat(4);
    Pass({34});
    P(1).Send(49, 3);
    P(3).Send(49, 3);
    P(4).Send(33);
    // P(2) is the last active player and therefore acts for the paused host's seat.
    P(2).Send(36, 0, 1, 0, 3);
    EXPECT_THAT(P(2).Take(), ElementsAre(49, 49, 33, 36));
    P(1).Send(48, 1);
    Pass({37, 39, 41});
    // Asking to come back brings nothing until the round's snapshot is there.
    EXPECT_THAT(P(1).Take(), IsEmpty());

    P(2).SendBytes(outcome.ToFrame());
    EXPECT_THAT(P(2).Take(), ElementsAre(48, 45, 46));
    EXPECT_THAT(P(1).Take(), ElementsAre(45, 46));
    EXPECT_THAT(Players(P(1)).types, ElementsAre(kHost, kPlayer, kPlayer, kAi));

    P(2).Send(34, 9);
    P(1).Send(44, 1, 0, 0, 4);
    P(1).Send(34, 5);
    // Seat 3 is still paused and seat 4 has left; P(1) learns both after its set-up.
    EXPECT_THAT(P(1).Take(), ElementsAre(49, 33, 35));
    EXPECT_EQ(P(1).Read(49).Int(), 3);
    // 35 carries the 9 that P(2) sent first, not the later 5 of P(1).
    EXPECT_EQ(P(1).Read(35).Int(), 9);
    EXPECT_THAT(P(3).Take(), IsEmpty());

    outcome.points = {3, 0, 0, 0};
    Pass({37, 39, 41, 44});
    P(3).Send(48, 3);
    EXPECT_THAT(P(3).Take(), ElementsAre(4));
}

TEST_F(MatchTest, ALonePlayerPlaysTheInterruptedRoundAgainUnlessAwayTooLong) {
    Seat(1);
    for (int round : {0, 1}) {
        Pass({34});
        P(1).Send(36, 0, 1, 0, 3);
        P(1).Send(49, 1);
        Wait(settings.waits.abandon / 2);
        P(1).Take();
        P(1).Send(48, 1);
        EXPECT_THAT(P(1).Take(), ElementsAre(45, 46));
        // The return leads to the start of the interrupted round, so the number has not gone up.
        EXPECT_EQ(Players(P(1)).round, round);
        P(1).Send(34, 7);
        P(1).Send(36, 0, 1, 0, 3);
        EXPECT_THAT(P(1).Take(), ElementsAre(35, 36));
        // With no robot standing, seat 1 can be placed again in the next pass of the loop.
        outcome.robots.clear();
        Pass({37, 39, 41, 44});
        Wait(Seconds(0));
    }
    P(1).Send(49, 1);
    Wait(settings.waits.abandon);
    P(1).Send(48, 1);
    EXPECT_THAT(P(1).Take(), ElementsAre(4));
}

// Its floor may have fallen since the snapshot, under robots that the snapshot has standing.
TEST_F(MatchTest, ALonePlayerWhoPlaysARoundAgainMayPlaceRobotsThatTheSnapshotHasStanding) {
    Seat(1);
    Pass({34});
    P(1).Send(36, 0, 1, 0, 3);
    P(1).Take();
    Pass({37, 39, 41, 44});
    Pass({34});
    P(1).Send(36, 0, 2, 0, 3);
    EXPECT_THAT(P(1).Take(), IsEmpty()) << "a robot that stands is not placed again";

    P(1).Send(49, 1);
    Wait(settings.waits.abandon / 2);
    P(1).Take();
    P(1).Send(48, 1);
    EXPECT_THAT(P(1).Take(), ElementsAre(45, 46));
    P(1).Send(34, 7);
    P(1).Send(36, 0, 2, 0, 3);
    // Even in the repeated round a seat is placed once: the 36 has tile values 0, 3 and not 0, 4.
    P(1).Send(36, 0, 2, 0, 4);
    EXPECT_THAT(P(1).Take(), ElementsAre(35, 36));
    EXPECT_THAT(P(1).Fields(36, 3), ElementsAre(2, 0, 3));
}

TEST_F(MatchTest, AReconnectionTakesTheSeatBackEvenBeforeTheOldSocketIsMissed) {
    Seat(2);
    Pass({34});
    Client& again = Connect();
    again.Send(3, "token-P1");
    EXPECT_THAT(again.Take(), ElementsAre(5));
    P(1).Send(33);
    P(1).CutSocket();
    // One exit is announced in all, although the old connection sends 33 and is then cut.
    EXPECT_THAT(P(2).Take(), ElementsAre(33));

    Pass({37, 39, 41, 44});
    // players[0] is still the old client here, so the barriers open for P(2) alone. The 3
    // announces the return together with the snapshot.
    EXPECT_THAT(lastTaken, ElementsAre(37, 39, 41, 3, 45, 46));
    players[0] = &again;
    Pass({34});
    // The new client's 46 was still in its inbox and was taken by the last Pass().
    EXPECT_THAT(Players(again).types, ElementsAre(kHost, kPlayer, kAi, kAi));
    EXPECT_THAT(lastTaken, ElementsAre(35));

    // A full sign-in gives up the seat, so the later attempt to rejoin with 3 is refused with 4.
    SignIn("P1");
    EXPECT_THAT(P(2).Take(), ElementsAre(33));
    Client& late = Connect();
    late.Send(3, "token-P1");
    EXPECT_THAT(late.Take(), ElementsAre(4));
    EXPECT_EQ(late.Balances()[2], 4);
}

TEST_F(MatchTest, KeepsAFriendsFarewellUntilThePlayerIsBackInTheLobby) {
    Client& friendly = SignUp("Ann");
    Client& player = SignUp("Bob");
    Befriend(friendly, "Ann", player, "Bob");
    player.Send(30, 0, 0);
    Wait(settings.waits.matching);
    friendly.Send(82, "Bob");
    player.Send(33);
    // Leaving the match does not yet release the 82; the request for the friend list does.
    EXPECT_THAT(player.Take(), Not(Contains(82)));
    player.Send(85);
    EXPECT_THAT(player.Take(), ElementsAre(82, 85));
}

// Each client checks the order numbers of all that it is sent.
TEST_F(MatchTest, KeepsEveryClientsOrderThroughRandomTraffic) {
    settings.startingGrant.battery = 10'000;
    settings.waits.matching = Seconds(1);
    Seat(4);
    // Fixed seed and plain remainders: the standard prescribes the numbers of mt19937 but not
    // those of its distributions, so the run is the same with any library.
    std::mt19937 random(7);
    std::array<bool, kSeatCount> isPaused{};
    const auto below = [&](int count) { return static_cast<int>(random() % count); };
    for (int step = 0; step < 6000; ++step) {
        const int seat = below(4) + 1;
        Client& client = P(seat);
        const std::string other = fmt::format("P{}", below(4) + 1);
        outcome.points[0] = below(5) == 0 ? 3 : 0;
        // All that a client in the background can do is come back.
        const int action = isPaused[seat - 1] ? 1 + below(4) : below(24);
        isPaused[seat - 1] = action == 0;
        switch (action) {
            case 0: client.Send(49, seat); break;
            case 1:
            case 2: client.Send(48, seat); break;
            case 3: client.Send(33); break;
            case 4:
                // In the other half of the cases the new connection takes over while the old one
                // is still open.
                if (below(2) == 0) client.CutSocket();
                players[seat - 1] = &Connect();
                P(seat).Send(3, fmt::format("token-P{}", seat));
                break;
            case 5: client.Send(30, 0, 0); break;
            case 6: client.Send(36, 0, below(4) + 1, 1, 1); break;
            case 7: client.Send(38, 0, below(4) + 1, 0, 0, 1, kNorth, 1); break;
            case 8: client.Send(64, 0, below(4) + 1, 9000001); break;
            case 9: client.Send(80 + below(3), other, 1); break;
            case 10: client.Send(86, 0, 0); break;
            case 11: client.Send(87, other, below(4)); break;
            case 12: client.Send(93 + below(2), client.LastRoom(), 0); break;
            case 13: client.Send(89, client.LastRoom(), 1, 1, 0, 0); break;
            case 14: Wait(Seconds(below(10) == 0 ? 100 : 1)); break;
            case 15: client.Send(32); break;
            // Actions 16 to 23 end up here, a third of those of an active player, so that rounds
            // make progress amid the noise.
            default: Pass({Ints{34, 37, 39, 41, 44}[below(5)]});
        }
    }
    // Without a finished match and a stall the order checks would have had little to check.
    EXPECT_GT(Server().Counts().matches, 0);
    EXPECT_GT(Server().Counts().stalls, 0);
}

}  // namespace
