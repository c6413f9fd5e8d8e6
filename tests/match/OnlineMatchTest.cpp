/*
 * Plays the server's part for the online tests. ServerSnapshot turns a board, robots and players
 * into the two frames of a synchronization, and the fixture's helpers lead the client from the
 * announcement through placement to the choice of behaviour, answering its requests in the order
 * it makes them. What the client sends is kept in one queue that Await and PlayersFiled share, so
 * a frame taken by one is gone for the other.
 */
#include "match/OnlineMatchTest.h"

#include "presentation/hud/Zarn_GMUI.h"

namespace {

// Place i belongs to player i + 1. The announcement and the snapshot both read this list, so they
// agree on who is human.
constexpr std::array kPlayerTypes{PlayerType::HOSTPLAYER, PlayerType::PLAYER, PlayerType::PLAYER, PlayerType::AI};

}  // namespace

ServerSnapshot::ServerSnapshot() : tiles(Zarn_ArenaSetter::kTileCount) {
    // The four neighbours of the centre tile 40 on a board nine tiles wide: 31 and 49 are one row
    // away, 39 and 41 one column.
    constexpr std::array kRobotTiles{31, 39, 49, 41};
    for (int i = 0; i < Zarn_ArenaSetter::kTileCount; ++i) tiles[i].tileIdx = i;
    for (int i = 0; i < 4; ++i) {
        robots[i] = {.tileIdx = kRobotTiles[i], .ownerPlayerNumber = i + 1, .lookDirection = "(0.0, 0.0, 1.0)"};
        players[i] = {.playerNumber = i + 1, .playerType = kPlayerTypes[i], .isRobotAlive = true};
    }
}

// The count comes first and is taken from the list itself, so a test may shorten, empty or
// overfill the list and still get a frame whose count matches its contents.
Bytes ServerSnapshot::TilesFrame() const {
    FrameWriter frame(EPacketType::SynchronizationTileDatasPacket);
    frame.Add(static_cast<int>(tiles.size()));
    for (const TileData& tile : tiles) {
        frame.Add(tile.tileIdx, tile.tileType, tile.tileInModule, tile.numOfVP, tile.isHaveRepairKit,
                  tile.isHaveTimeBomb, tile.isOnVoltage, tile.timeBombOwnerPlayerNumber, tile.timeBombCount);
    }
    return frame.ToBytes();
}

// Four robots and four players follow without a count, in player order. The client refuses robots
// that are out of that order.
Bytes ServerSnapshot::RestFrame() const {
    constexpr int kRoundsToCoin = 3;
    FrameWriter frame(EPacketType::SynchronizationElsePacket);
    frame.Add(nextOrderNumber, round, armageddonCount, armageddonPlayer, kRoundsToCoin);
    for (const RobotData& robot : robots) {
        frame.Add(robot.tileIdx, robot.ownerPlayerNumber, robot.slot1Module, robot.module1State, robot.slot2Module,
                  robot.module2State, robot.hitCount, robot.shieldPoint, robot.lookDirection, robot.isHaveTimeBomb,
                  robot.timeBombCount, robot.timeBombOwnerNumber, robot.robotType, robot.skinType);
    }
    for (const PlayerData& player : players) {
        frame.Add(player.playerNumber, player.numOfhasVP, player.playerType, player.isRobotAlive, player.nickName);
    }
    return frame.ToBytes();
}

// The values are grouped by kind, not by player: four types, then four robots, four skins and four
// names. The parameter lastRobot belongs to player 4.
Bytes OnlineMatchTest::MatchFrame(Define::MapType map, RobotType lastRobot) {
    FrameWriter frame(Message::MatchingCompletionPacket);
    frame.Add(map);
    for (const PlayerType type : kPlayerTypes) frame.Add(type);
    frame.Add(RobotType::Zarn, RobotType::Zarn, RobotType::Zarn, lastRobot);
    frame.Add(SkinType::Origin, SkinType::Neon, SkinType::Old, SkinType::OriginBlue);
    return frame.Add("Host", "Tester", "Guest", "Computer").ToBytes();
}

void OnlineMatchTest::AnnounceMatch(Define::MapType map) {
    EnterGameScene();
    Await(Message::MatchingRequestPacket);
    // The seat has to come before the match, since an announcement without a seat is rejected.
    Deliver(Message::MatchingRequestPacket, kMe);
    Deliver(MatchFrame(map));
}

void OnlineMatchTest::SetUpMatch(Define::MapType map) {
    AnnounceMatch(map);
    Await(Message::FieldReadyCompletionPacket);
}

// Zeros name no tile, so nothing is laid out. Waiting for the full timer, and not just for the
// phase, lets RunOutTimer count from the right number.
void OnlineMatchTest::OpenPlacement() {
    Deliver(Message::InteractionItemPositionPacket, 0, Card::NONE, 0, 0, 0);
    RunUntil("the placement's timer", [] {
        return CurrentPhase() == Define::Phase::PlaceRobot && Zarn_GMUI::S->tickTimer == Data().placeRobotTime;
    });
}

void OnlineMatchTest::OpenBehaviourChoice() {
    OpenPlacement();
    for (int player = 1; player <= 4; ++player) {
        // From the second round on the surviving robots already stand on the board, and a
        // placement is delivered just for players without one.
        if (!Robot(player)) DeliverPlacement(player);
    }
    Await(Message::CharacterPositionSettingCompletionPacket);
    Deliver(Message::CharacterPositionSettingCompletionPacket, 0);
    RunUntil(Define::Phase::SelectBehaviour);
}

void OnlineMatchTest::DeliverPlacement(int player) {
    const Zarn_Tile::TilePosInArena square = Seat(player)->startingTiles[1]->tilePosInArray;
    Deliver(Message::CharacterPositionPacket, 0, player, square.x, square.y);
}

void OnlineMatchTest::DeliverOrder(int player, int orderNumber, int points, const char* direction, BehaviourType type) {
    Deliver(Message::BehaviorOrderPacket, 0, player, orderNumber, 0, points, direction, type);
}

void OnlineMatchTest::Synchronize(const ServerSnapshot& snapshot) {
    Deliver(snapshot.TilesFrame());
    Deliver(snapshot.RestFrame());
    AwaitSnapshotApplied();
}

void OnlineMatchTest::AwaitSnapshotApplied() {
    RunUntil("the snapshot to be applied", [] {
        // Entering the phase is not enough, because it may still be waiting for tiles.
        return CurrentPhase() == Define::Phase::Synchronization && GameController::instance->CurrentPhase()->phaseDone;
    });
}

void OnlineMatchTest::RunOutTimer() {
    // The timer is read once, before the first tick changes it. One tick goes out for each unit
    // left, and none if it is already at zero.
    for (int ticks = Zarn_GMUI::S->tickTimer; ticks > 0; --ticks) Deliver(Message::TimeTickPacket, 0);
    Step();
}

void OnlineMatchTest::PauseAndResume() {
    Application::SetPaused(true);
    Application::SetPaused(false);
    Step(3);
}

Bytes OnlineMatchTest::Await(Message type) {
    Bytes found;
    RunUntil(EnumName(type), [&] {
        while (std::optional<Bytes> frame = server.Receive(0)) sent_.push_back(std::move(*frame));
        // The step of the loop also runs after a match, so the frame found is removed together
        // with those before it. Later frames stay for the next call. The frame is copied out
        // first, as removing it destroys the original.
        for (; found.empty() && !sent_.empty(); sent_.pop_front()) {
            if (FrameReader(sent_.front()).Type() == type) found = sent_.front();
        }
        return !found.empty();
    });
    return found;
}

std::vector<int> OnlineMatchTest::PlayersFiled(Message type) {
    for (Bytes& frame : server.Drain()) sent_.push_back(std::move(frame));
    std::vector<int> players;
    // Frames of other types stay in the queue for a later Await. The order number precedes the
    // player's number in the frame and has to be read off first.
    std::erase_if(sent_, [&](const Bytes& bytes) {
        FrameReader frame(bytes);
        if (frame.Type() != type) return false;
        frame.OrderNumber();
        players.push_back(frame.Int());
        return true;
    });
    return players;
}
