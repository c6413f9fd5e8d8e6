/*
 * Reads the state of the board from a client's frame, compares two such states, and writes one
 * back out for the clients. Snapshot::Read takes the fields strictly in wire order through the
 * small readers, which check ranges before a value is used as an index. TilesFrame and WriteRobot
 * write their fields in the same order as ReadTile and ReadRobot take them, so a change to one
 * side needs the same change to the other.
 */
#include "server/match/Snapshot.h"

#include <fmt/core.h>

#include <algorithm>

namespace server {
namespace {

constexpr int kWinningPoints = 3;
constexpr int kMostPoints = 100;
constexpr size_t kLongestDirection = 32;

int ReadTileIndex(FrameReader& frame) {
    return frame.Int(0, MapTiles::kTileCount - 1);
}

int ReadSeatOrNone(FrameReader& frame) {
    return frame.Int(0, kSeatCount);
}

void ReadTile(FrameReader& frame, Snapshot& snapshot) {
    const int tile = ReadTileIndex(frame);
    frame.Enum(TileType::none, TileType::workShop);
    // Braces evaluate their values from left to right, which keeps these reads in wire order; as
    // arguments in parentheses they could run in any order.
    snapshot.tiles[tile] = {ReadCard(frame), frame.Int(),           frame.Bool(), frame.Bool(),
                            frame.Bool(),    ReadSeatOrNone(frame), frame.Int()};
}

void ReadRobot(FrameReader& frame, Snapshot& snapshot) {
    RobotState robot;
    robot.tile = ReadTileIndex(frame);
    const int owner = frame.Int(1, kSeatCount);
    robot.module1 = ReadCard(frame);
    robot.module1State = frame.Int();
    robot.module2 = ReadCard(frame);
    robot.module2State = frame.Int();
    robot.hitCount = frame.Int();
    robot.shieldPoints = frame.Int();
    robot.facing = ReadDirection(frame);
    robot.hasTimeBomb = frame.Bool();
    robot.timeBombCount = frame.Int();
    robot.timeBombOwner = ReadSeatOrNone(frame);
    // Seats are numbered from 1 in the frame and from 0 in the array. A seat that no entry names
    // keeps an empty robot, and a second entry for a seat replaces the first.
    snapshot.robots[owner - 1] = std::move(robot);
}

void ReadPlayer(FrameReader& frame, Snapshot& snapshot) {
    const int seat = frame.Int(1, kSeatCount) - 1;
    snapshot.points[seat] = frame.Int(0, kMostPoints);
    frame.Enum<PlayerType>();  // The server knows better who is playing.
    // Works only because the players are read after the robots: it removes a robot that was listed
    // for a player who is not alive.
    if (const bool isAlive = frame.Bool(); !isAlive) snapshot.robots[seat].reset();
}

}  // namespace

std::string ReadDirection(FrameReader& frame) {
    std::string text = frame.Text();
    // Accepts text such as "(0.0, 0.0, 1.0)": at most 32 characters, from this set, with exactly
    // two commas. Empty text has no comma and is refused. The text is passed on to the other
    // clients, so it is checked here.
    if (text.size() > kLongestDirection || text.find_first_not_of("()0123456789-., ") != std::string::npos ||
        std::count(text.begin(), text.end(), ',') != 2) {
        throw FrameError("a direction is not a vector");
    }
    // Otherwise two clients could seem to disagree over a rounding error.
    for (size_t at; (at = text.find("-0.0")) != std::string::npos;) text.erase(at, 1);
    return text;
}

Card ReadCard(FrameReader& frame) {
    return frame.Enum(Card::NONE, Card::EMP);
}

std::optional<Snapshot> Snapshot::Read(FrameReader& frame) {
    Snapshot snapshot;
    snapshot.round = frame.Int();
    snapshot.armageddonCount = frame.Int();
    snapshot.armageddonPlayer = ReadSeatOrNone(frame);
    snapshot.roundsToCoin = frame.Int();
    // A frame may stop after these four values, and then carries no board. That gives an empty
    // result, not an error.
    if (frame.IsAtEnd()) return std::nullopt;
    for (int left = frame.Count(); left > 0; --left) ReadTile(frame, snapshot);
    for (int left = frame.Int(0, kSeatCount); left > 0; --left) ReadRobot(frame, snapshot);
    for (int left = kSeatCount; left > 0; --left) ReadPlayer(frame, snapshot);
    return snapshot;
}

bool Snapshot::HasRobotOn(int tile) const {
    return std::any_of(robots.begin(), robots.end(),
                       [tile](const auto& robot) { return robot && robot->tile == tile; });
}

bool Snapshot::IsFree(int tile) const {
    // A tile counts as free only if every field has its default value, so a single coin or a card
    // is enough to rule it out.
    return tiles[tile] == TileState{} && !HasRobotOn(tile);
}

std::optional<int> Snapshot::Winner() const {
    // On a tie this finds the lowest seat. Points of 3, 1, 3, 0 give player 1, while 1, 2, 0, 0
    // stay below kWinningPoints and give no winner.
    const auto best = std::max_element(points.begin(), points.end());
    if (*best < kWinningPoints) return std::nullopt;
    return static_cast<int>(best - points.begin()) + 1;
}

// Names the first difference found and stops there, so others may exist. A robot that only one
// side has counts as a difference too.
std::optional<std::string> Snapshot::DifferenceFrom(const Snapshot& other) const {
    if (round != other.round) return "the round";
    if (roundsToCoin != other.roundsToCoin) return "the rounds until the next coin";
    if (armageddonCount != other.armageddonCount || armageddonPlayer != other.armageddonPlayer) return "the armageddon";
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (robots[seat] != other.robots[seat]) return fmt::format("the robot of player {}", seat + 1);
        if (points[seat] != other.points[seat]) return fmt::format("the points of player {}", seat + 1);
    }
    for (int tile = 0; tile < MapTiles::kTileCount; ++tile) {
        if (tiles[tile] != other.tiles[tile]) return fmt::format("tile {}", tile);
    }
    return std::nullopt;
}

Bytes Snapshot::TilesFrame() const {
    FrameWriter frame(EPacketType::SynchronizationTileDatasPacket);
    frame.Add(MapTiles::kTileCount);
    // Every tile is written, empty ones as well, so the count above is always right.
    for (int index = 0; index < MapTiles::kTileCount; ++index) {
        const TileState& tile = tiles[index];
        // The client does not apply a tile's type.
        frame.Add(index, TileType::normal, tile.module, tile.coins, tile.hasRepairKit, tile.hasTimeBomb,
                  tile.isOnVoltage, tile.timeBombOwner, tile.timeBombCount);
    }
    return frame.ToBytes();
}

void Snapshot::WriteRobot(FrameWriter& frame, int seatNumber) const {
    // A seat without a robot is written with default values, which keeps the number of fields the
    // same for each seat.
    const RobotState robot = robots[seatNumber - 1].value_or(RobotState{});
    frame.Add(robot.tile, seatNumber, robot.module1, robot.module1State, robot.module2, robot.module2State,
              robot.hitCount, robot.shieldPoints, robot.facing, robot.hasTimeBomb, robot.timeBombCount,
              robot.timeBombOwner);
}

}  // namespace server
