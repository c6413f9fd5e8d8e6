// The state of a match between two rounds, as a client reports it and as the server hands it back.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "server/core/Settings.h"
#include "wire/FrameReader.h"
#include "wire/FrameWriter.h"
#include "wire/MapTiles.h"

namespace server {

constexpr const char* kNoDirection = "(0.0, 0.0, 0.0)";

// A vector as text, which is passed on to other clients unparsed.
std::string ReadDirection(FrameReader& frame);
Card ReadCard(FrameReader& frame);

struct TileState {
    Card module = Card::NONE;
    int coins = 0;
    bool hasRepairKit = false;
    bool hasTimeBomb = false;
    bool isOnVoltage = false;
    int timeBombOwner = 0;
    int timeBombCount = 0;

    bool operator==(const TileState&) const = default;
};

struct RobotState {
    int tile = 0;
    Card module1 = Card::NONE;
    int module1State = 0;
    Card module2 = Card::NONE;
    int module2State = 0;
    int hitCount = 0;
    int shieldPoints = 0;
    std::string facing = "(0.0, 0.0, 1.0)";
    bool hasTimeBomb = false;
    int timeBombCount = 0;
    int timeBombOwner = 0;

    bool operator==(const RobotState&) const = default;
};

// As made, it is the state before the first round.
struct Snapshot {
    // Nothing for the short form, by which a client only says that it is listening again.
    static std::optional<Snapshot> Read(FrameReader& frame);

    int round = 0;
    int armageddonCount = 0;
    int armageddonPlayer = 0;
    int roundsToCoin = 5;
    std::array<TileState, MapTiles::kTileCount> tiles;
    // By seat, from 0. A destroyed robot is missing.
    std::array<std::optional<RobotState>, kSeatCount> robots;
    std::array<int, kSeatCount> points{};

    bool HasRobotOn(int tile) const;
    // Nothing stands or lies there.
    bool IsFree(int tile) const;
    // The seat number with the most points, if they are enough to win; the lowest of equals.
    std::optional<int> Winner() const;
    // Names the first thing that differs.
    std::optional<std::string> DifferenceFrom(const Snapshot& other) const;

    Bytes TilesFrame() const;
    // A destroyed robot is written as a filler.
    void WriteRobot(FrameWriter& frame, int seatNumber) const;
};

}  // namespace server
