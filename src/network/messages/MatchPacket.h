// The base of a match's messages. A handler reads and checks its whole frame before it changes anything, so a bad
// frame, or one that comes when its match is not there, is dropped without a trace but the log line.
#pragma once

#include "network/Packet.h"
#include "wire/GameTypes.h"

class GameController;
class Zarn_PlayerInfo;
class Zarn_Robot;

class MatchPacket : public Packet {
protected:
    // Each of these rejects the frame rather than give nothing.
    static GameController& Game();
    // With the board built and the players seated.
    static GameController& RunningGame();
    static Ref<Zarn_PlayerInfo> PlayerOf(int playerNumber);
    static Ref<Zarn_PlayerInfo> ReadPlayer(FrameReader& frame) { return PlayerOf(frame.Int()); }
    static Ref<Zarn_Robot> ReadPlayersRobot(FrameReader& frame);

    static int ReadTileIndex(FrameReader& frame);
    static int ReadAmount(FrameReader& frame);
    // A player number, or 0 for nobody.
    static int ReadOptionalPlayerNumber(FrameReader& frame);
    static Card ReadCard(FrameReader& frame) { return frame.Enum(Card::NONE, Card::EMP); }
    // One of the eight, as near as one decimal place can say.
    static bool IsBoardDirection(const Vector3& direction);
};
