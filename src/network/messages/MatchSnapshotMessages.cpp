// The server's snapshot at the end of a round: first the tiles, then everything else.
#include <array>
#include <set>

#include "arena/Zarn_ArenaSetter.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerManager.h"
#include "match/phases/Synchronization.h"
#include "network/CommunicationInfo.h"
#include "network/CommunicationWaitQueue.h"
#include "network/messages/MatchPacket.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardBase.h"

namespace {

constexpr int kSeats = Zarn_PlayerManager::kSeats;

// Collects the tile half of a snapshot. The tiles may come in several frames, and they wait in
// gameData: nothing is put on the board here, and no phase changes until the other message
// arrives.
class SynchronizationTileDatasPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        GameData& data = Game().gameData;
        // The count comes first in the frame and sizes the vector, and the loop then fills the
        // records in place. Its upper limit is the whole board.
        std::vector<TileData> tiles(frame.Int(0, Zarn_ArenaSetter::kTileCount));
        std::set<int> listed;
        for (TileData& tile : tiles) {
            tile = ReadTile(frame);
            // The second part of what insert returns is false when the index was there already.
            // This finds repeats within one frame; those across frames are looked for below.
            if (!listed.insert(tile.tileIdx).second) Reject("tile {} is listed twice", tile.tileIdx);
        }

        // A newer snapshot replaces one that has not been applied. Otherwise this frame adds to the board of the one
        // that is coming, which lists each tile once: a tile listed again would leave another one out.
        const bool isNewer = data.tileDatas.size() + tiles.size() > Zarn_ArenaSetter::kTileCount;
        // Must come before the loop, which would otherwise compare the new tiles with those of the
        // snapshot they replace.
        if (isNewer) data.DropSnapshot();
        for (const TileData& queued : data.tileDatas) {
            if (listed.contains(queued.tileIdx)) Reject("tile {} is listed again", queued.tileIdx);
        }
        data.tileDatas.insert(data.tileDatas.end(), tiles.begin(), tiles.end());
        // Set even by a frame that lists no tiles. The message below uses it to tell whether a
        // tile frame has come since an interruption.
        data.hasTileFrame = true;
    }

    // Designated initialisers have to follow the order in which TileData declares its members, and
    // they are evaluated in that order. The order of the members is therefore also the order of
    // the frame, and moving one changes how the frame is read.
    static TileData ReadTile(FrameReader& frame) {
        return {
            .tileIdx = ReadTileIndex(frame),
            .tileType = ReadMember<TileType>(frame),
            .tileInModule = ReadCard(frame),
            .numOfVP = ReadAmount(frame),
            .isHaveRepairKit = frame.Bool(),
            .isHaveTimeBomb = frame.Bool(),
            .isOnVoltage = frame.Bool(),
            .timeBombOwnerPlayerNumber = ReadOptionalPlayerNumber(frame),
            .timeBombCount = ReadAmount(frame),
        };
    }
};
REGISTER_PACKET(SynchronizationTileDatasPacket);

// Takes in the rest of the snapshot and sets its use in motion. Everything is read into locals and
// checked first, then stored, and the phase is looked at last.
class SynchronizationElsePacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        GameController& game = Game();
        GameData& data = game.gameData;
        const int orderNumber = ReadAmount(frame);
        const int round = ReadAmount(frame);
        const int armageddonCount = ReadAmount(frame);
        const int armageddonPlayer = ReadOptionalPlayerNumber(frame);
        const int roundsToCoin = ReadAmount(frame);
        std::array<RobotData, kSeats> robots;
        // The robots all come before the players. The two are matched by place, so robots[0] goes
        // with players[0], which is what CheckPairs confirms.
        for (RobotData& robot : robots) robot = ReadRobot(frame);
        std::array<PlayerData, kSeats> players;
        for (PlayerData& player : players) player = ReadPlayerRecord(frame);
        CheckPairs(players, robots);
        // After an interruption the snapshot has to be whole, or the robots would be put on a
        // board whose tiles are out of date. At other times this message may come without tiles.
        if (game.IsAwaitingSnapshot() && !data.hasTileFrame) Reject("its tiles came before the interruption");

        game.tmpAmargeddonCount = armageddonCount;
        data.round = round;
        data.AmargeddonPlayer = armageddonPlayer;
        data.remainRoundCountToVpSetup = roundsToCoin;
        // Replaces the records of the last snapshot, so they do not pile up from round to round.
        data.robotDatas.assign(robots.begin(), robots.end());
        data.playerDatas.assign(players.begin(), players.end());
        // The server's number is taken over when this client was inactive or is reconnecting and
        // has lost count. In a match that runs on, the queue keeps its own count.
        if (!CommunicationInfo::IsMobileActive || Zarn_PlayerData::NeedReConnection) {
            CommunicationWaitQueue::Instance().SetOrder(orderNumber);
        }
        const Ref<Synchronization> running = game.CurrentPhase().As<Synchronization>();
        // A synchronization that has not taken its snapshot yet will find the data just stored, so
        // starting another would be one too many. In any other case a new one has to begin.
        if (!running || running->HasTakenSnapshot()) game.ChangePhase<Synchronization>();
    }

    static RobotData ReadRobot(FrameReader& frame) {
        RobotData robot;
        robot.tileIdx = ReadTileIndex(frame);
        robot.ownerPlayerNumber = ReadOptionalPlayerNumber(frame);
        robot.slot1Module = ReadCard(frame);
        // The range relies on the order of the constants, from kPassive to kOff. A new state
        // outside it would be rejected.
        robot.module1State = frame.Int(Zarn_ModuleCardBase::kPassive, Zarn_ModuleCardBase::kOff);
        robot.slot2Module = ReadCard(frame);
        robot.module2State = frame.Int(Zarn_ModuleCardBase::kPassive, Zarn_ModuleCardBase::kOff);
        robot.hitCount = frame.Int(0, Zarn_Robot::kFatalHits);
        robot.shieldPoint = ReadAmount(frame);
        robot.lookDirection = frame.Text();
        // Worked out from the text and not read from the frame.
        robot.lookDirectionLength = static_cast<int>(robot.lookDirection.size());
        robot.isHaveTimeBomb = frame.Bool();
        robot.timeBombCount = ReadAmount(frame);
        robot.timeBombOwnerNumber = ReadOptionalPlayerNumber(frame);
        robot.robotType = frame.Enum(RobotType::Zarn, RobotType::Divezo);
        robot.skinType = frame.Enum(SkinType::Origin, SkinType::Christmas);
        return robot;
    }

    static PlayerData ReadPlayerRecord(FrameReader& frame) {
        PlayerData player;
        // Goes through ReadPlayer, so a number that belongs to no player of this match rejects the
        // snapshot.
        player.playerNumber = ReadPlayer(frame)->playerNumber;
        player.numOfhasVP = ReadAmount(frame);
        player.playerType = frame.Enum(PlayerType::AI, PlayerType::HOSTPLAYER);
        player.isRobotAlive = frame.Bool();
        player.nickName = frame.Text();
        return player;
    }

    // The record of a destroyed robot is only a filler.
    static void CheckPairs(const std::array<PlayerData, kSeats>& players, const std::array<RobotData, kSeats>& robots) {
        std::set<int> listed;
        for (std::size_t i = 0; i < players.size(); ++i) {
            const int number = players[i].playerNumber;
            if (!listed.insert(number).second) Reject("player {} is listed twice", number);
            // A destroyed robot skips the two checks below but not the one for repeats. A dead
            // player 2 may be paired with owner 0, while a living one must be paired with owner 2.
            if (!players[i].isRobotAlive) continue;
            if (robots[i].ownerPlayerNumber != number) Reject("player {} is paired with another's robot", number);
            if (Normalized(Zarn_Utils::StringToVector3(robots[i].lookDirection)) == kZero) {
                Reject("player {}'s robot faces nowhere", number);
            }
        }
    }
};
REGISTER_PACKET(SynchronizationElsePacket);

}  // namespace
