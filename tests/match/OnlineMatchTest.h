// An online match in which the test is the server. The local player is number 2, player 1 is the host, player 3 is
// another human and player 4 a computer player.
#pragma once

#include <array>

#include "game/MatchTest.h"
#include "wire/FrameReader.h"

// A snapshot as the server sends it: an empty board, and everybody alive around its centre.
struct ServerSnapshot {
    ServerSnapshot();

    Bytes TilesFrame() const;
    Bytes RestFrame() const;

    int nextOrderNumber = 0;
    int round = 1;
    int armageddonCount = 0;
    int armageddonPlayer = 0;
    std::vector<TileData> tiles;
    std::array<RobotData, 4> robots;
    std::array<PlayerData, 4> players;
};

class OnlineMatchTest : public MatchTest {
protected:
    using Message = EPacketType;

    static constexpr int kMe = 2;
    static Bytes MatchFrame(Define::MapType map, RobotType lastRobot = RobotType::Divezo);

    // Each goes on from the one before, and returns when the client waits for the server.
    void AnnounceMatch(Define::MapType map);
    void SetUpMatch(Define::MapType map);
    void OpenPlacement();
    void OpenBehaviourChoice();

    // On the middle start tile.
    void DeliverPlacement(int player);
    void DeliverOrder(int player, int orderNumber, int points, const char* direction, BehaviourType type);
    void Synchronize(const ServerSnapshot& snapshot);
    void AwaitSnapshotApplied();
    void RunOutTimer();
    void PauseAndResume();

    // Runs until the client has sent such a frame, and takes it and all before it.
    Bytes Await(Message type);
    // The players that the frames of this type were sent for since the last look.
    std::vector<int> PlayersFiled(Message type);

private:
    std::deque<Bytes> sent_;
};
