/*
 * Sends the client frames that are malformed, out of range or out of turn, and checks that each is
 * logged as rejected and leaves the match as it was. Frames come from MakeFrame, MatchFrame or a
 * ServerSnapshot spoiled in one place, and go in through Deliver, so the state reached so far
 * decides which of them are acceptable. The last two tests cover boards that arrive in several
 * tile frames, where a frame is judged by the tiles already queued.
 */
#include "match/Hazards.h"
#include "match/OnlineMatchTest.h"
#include "network/CommunicationInfo.h"

namespace {

using Define::MapType;
using Define::Phase;

class MatchMessagesTest : public OnlineMatchTest {
protected:
    struct BadFrame {
        const char* what;
        Bytes frame;
    };

    // The recorder lives for one pass of the loop, so the count is that of a single frame: one
    // dropped silently fails, and so does one logged twice. The frames share the same match, so an
    // accepted one would also affect those after it.
    void ExpectRejected(const std::vector<BadFrame>& frames) {
        for (const BadFrame& bad : frames) {
            const LogRecorder log;
            Deliver(bad.frame);
            EXPECT_EQ(log.Count("Rejected a frame"), 1) << bad.what;
        }
    }

    // Round 7 differs from the round 1 that the match is in, so a spoiled snapshot that got
    // through would show in the round as well. The parameter is a plain function pointer, which
    // takes lambdas without captures.
    static ServerSnapshot SnapshotWith(void (*spoil)(ServerSnapshot&)) {
        ServerSnapshot snapshot;
        snapshot.round = 7;
        spoil(snapshot);
        return snapshot;
    }
};

TEST_F(MatchMessagesTest, AreDroppedOutsideAMatch) {
    ExpectRejected({
        {"a tick", MakeFrame(Message::TimeTickPacket, 0)},
        {"a match", MatchFrame(MapType::Rome)},
        {"a leaver", MakeFrame(Message::PlayerExitPacket, 1, false)},
        {"a return", MakeFrame(Message::ReconnectBattlingRoomPacket, 0)},
        {"a snapshot", ServerSnapshot().RestFrame()},
        {"game over", MakeFrame(Message::GameOverPacket, 0, 1, 0, 0)},
    });
    EXPECT_TRUE(CommunicationInfo::IsMobileActive);
}

TEST_F(MatchMessagesTest, OnlyOneSoundAnnouncementStartsAMatch) {
    EnterGameScene();
    // The scene is open but no seat has been given, so a complete and valid announcement is still
    // refused. Seats run from 1 to 4, which makes 5 the first number past the end.
    ExpectRejected({
        {"no seat yet", MatchFrame(MapType::Rome)},
        {"seat 5", MakeFrame(Message::MatchingRequestPacket, 5)},
        {"items with no board", MakeFrame(Message::InteractionItemPositionPacket, 0, Card::EMP, 0, 0, 0)},
    });
    Deliver(Message::MatchingRequestPacket, kMe);
    // With the seat known, the announcement is now refused for its contents alone. The bad robot
    // is player 4's, the last of the four that the frame lists.
    ExpectRejected({
        {"an unknown map", MatchFrame(static_cast<MapType>(4))},
        {"an unknown robot", MatchFrame(MapType::Rome, RobotType::Max)},
    });
    EXPECT_FALSE(CommunicationInfo::IsBoardGamePlaying);

    // Set by hand, so that the check below can see an accepted announcement clear it.
    Zarn_PlayerData::NeedReConnection = true;
    Deliver(MatchFrame(MapType::Rome));
    EXPECT_FALSE(Zarn_PlayerData::NeedReConnection);
    ExpectRejected({{"a second match", MatchFrame(MapType::Tokyo)}});
    RunUntil(Phase::PlayerSetup);
    EXPECT_EQ(Zarn_PlayerManager::S->curPlayerList.size(), 4U);
    EXPECT_EQ(Player()->batteryCount, 4);
}

TEST_F(MatchMessagesTest, ABadFrameChangesNothing) {
    SetUpMatch(MapType::Rome);
    OpenBehaviourChoice();
    // Fills in the fields that the bad orders have in common, so each row shows just the value
    // that spoils it.
    const auto order = [](int player, int points, const char* direction, int type) {
        return MakeFrame(Message::BehaviorOrderPacket, 0, player, 0, 0, points, direction, type);
    };
    using Snapshot = ServerSnapshot;
    // Most rows lie one step outside a limit. The board has 9 by 9 tiles, so index 81 and
    // coordinate 9 are the first beyond it, and a corner is no place to stand. The direction (0.9,
    // 0.0, 0.4) points between a straight line and a diagonal. Setting the last tile's index to 3
    // keeps the count at 81, but names tile 3 twice and tile 80 not at all. Swapping two robots
    // leaves both valid in themselves and wrong for their places.
    ExpectRejected({
        {"an item off the board", MakeFrame(Message::InteractionItemPositionPacket, 0, Card::EMP, 40, 41, 81)},
        {"an unknown card", MakeFrame(Message::InteractionItemPositionPacket, 0, Card::MAX, 40, 0, 0)},
        {"placing player 5", MakeFrame(Message::CharacterPositionPacket, 0, 5, 4, 4)},
        {"placing off the board", MakeFrame(Message::CharacterPositionPacket, 0, 1, 4, 9)},
        {"placing on a corner", MakeFrame(Message::CharacterPositionPacket, 0, 1, 0, 0)},
        {"an order for nobody", order(0, 1, "(1.0, 0.0, 0.0)", 1)},
        {"a negative range", order(1, -1, "(1.0, 0.0, 0.0)", 1)},
        {"no direction", order(1, 1, "(0.0, 0.0, 0.0)", 1)},
        {"a knight's direction", order(1, 1, "(0.9, 0.0, 0.4)", 1)},
        {"a direction of words", order(1, 1, "(nan, up, 0)", 1)},
        {"an unknown behaviour", order(1, 1, "(1.0, 0.0, 0.0)", 7)},
        {"three random values", MakeFrame(Message::BehaviorOrderCompletionPacket, 0, 1, 2, 3)},
        {"a negative random value", MakeFrame(Message::BehaviorOrderCompletionPacket, 0, 1, 2, 3, -4)},
        {"negative points", MakeFrame(Message::VictoryPointPacket, 0, 1, -1)},
        {"an empty slot", MakeFrame(Message::ModuleActivePacket, 0, 1, 1)},
        {"a third slot", MakeFrame(Message::ModuleUnActivePacket, 0, 1, 2)},
        {"an unknown emoticon", MakeFrame(Message::UseEmoticonPacket, 0, 1, 9000050)},
        {"a leaver with no flag", MakeFrame(Message::PlayerExitPacket, 1)},
        {"no winner", MakeFrame(Message::GameOverPacket, 0, 0, 10, 10)},
        {"82 tiles", SnapshotWith([](Snapshot& s) { s.tiles.emplace_back(); }).TilesFrame()},
        {"a tile twice", SnapshotWith([](Snapshot& s) { s.tiles[80].tileIdx = 3; }).TilesFrame()},
        {"a robot off the board", SnapshotWith([](Snapshot& s) { s.robots[3].tileIdx = 81; }).RestFrame()},
        {"another's robot", SnapshotWith([](Snapshot& s) { std::swap(s.robots[0], s.robots[1]); }).RestFrame()},
        {"a player twice", SnapshotWith([](Snapshot& s) { s.players[3] = s.players[0]; }).RestFrame()},
        {"no facing", SnapshotWith([](Snapshot& s) { s.robots[2].lookDirection = ""; }).RestFrame()},
    });

    // A finished phase gives way to whatever phase was requested. Ending this one by hand would
    // therefore reveal a request that a rejected frame had left behind.
    GameController::instance->CurrentPhase()->phaseDone = true;
    Step(3);
    EXPECT_EQ(CurrentPhase(), Phase::SelectBehaviour) << "no phase was asked for";
    const GameData& data = Data();
    EXPECT_EQ(data.round, 1);
    EXPECT_EQ(data.vpIdx, 0);
    EXPECT_EQ(data.behaviours.Count(), 0);
    EXPECT_TRUE(data.placeRobotRequestDatas.empty() && data.randomOptionValues.empty());
    EXPECT_TRUE(data.tileDatas.empty() && data.robotDatas.empty() && data.playerDatas.empty());
    // The leaver's frame without its flag named player 1, who must still be the host and present.
    EXPECT_TRUE(Seat(1)->IsHost() && Seat(1)->IsInStep());
    EXPECT_EQ(Player()->exp, 0);
}

// A board may come in more than one frame, and one of them may hold no tile.
TEST_F(MatchMessagesTest, AnEmptyTileFrameCountsAsTheSnapshotsAfterAPause) {
    SetUpMatch(MapType::Rome);
    OpenBehaviourChoice();
    PauseAndResume();
    RunUntil(Phase::WaitSync);

    ServerSnapshot snapshot;
    snapshot.round = 4;
    // Same round and robots, but the frame will announce a count of zero tiles.
    ServerSnapshot empty = snapshot;
    empty.tiles.clear();
    Deliver(empty.TilesFrame());
    Deliver(snapshot.RestFrame());
    RunUntil(Phase::Synchronization);
    // The phase has opened on the empty frame and the rest. The board itself arrives during the
    // phase and must still be taken in.
    Deliver(snapshot.TilesFrame());
    AwaitSnapshotApplied();
    EXPECT_EQ(Data().round, 4);
    Await(Message::FieldReadyCompletionPacket);
}

// Two frames that list a tile twice leave another tile out; on Ruhrgebiet from round 10 that may be one that falls.
TEST_F(MatchMessagesTest, ATileFrameThatListsAQueuedTileAgainIsRejected) {
    SetUpMatch(MapType::Ruhrgebiet);
    ServerSnapshot snapshot;
    snapshot.round = 10;
    const int fallen = Hazards::TilesOf(Hazards::Collapse::First).front()->tileIndex;
    // The bomb lies on a tile that falls in round 10, and the entry does not mark the tile as a
    // pit. The pit has to follow from the round, and the bomb has to survive it.
    snapshot.tiles[fallen] = {
        .tileIdx = fallen, .isHaveTimeBomb = true, .timeBombOwnerPlayerNumber = 1, .timeBombCount = 1};
    // This leaves 80 of the 81 tiles, all but the one that falls.
    ServerSnapshot most = snapshot;
    std::erase_if(most.tiles, [&](const TileData& tile) { return tile.tileIdx == fallen; });
    ServerSnapshot again = snapshot;
    again.tiles = {snapshot.tiles[0]};
    ServerSnapshot last = snapshot;
    last.tiles = {snapshot.tiles[fallen]};

    Deliver(most.TilesFrame());
    ExpectRejected({{"a tile again", again.TilesFrame()}});
    Deliver(snapshot.RestFrame());
    Step(10);
    // The rest has come and ten frames have passed, yet the 80 tiles are still queued: an
    // incomplete board is not applied. The rejected repeat has not been added to them either.
    EXPECT_EQ(Data().tileDatas.size(), most.tiles.size());
    // The one tile still missing completes the board.
    Deliver(last.TilesFrame());
    AwaitSnapshotApplied();
    EXPECT_EQ(Tile(fallen)->tileType, TileType::pits);
    EXPECT_TRUE(Tile(fallen)->timebombInstance);
}

}  // namespace
