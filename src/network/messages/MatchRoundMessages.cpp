// The messages that carry an online round from its items to its resolution, and the one that ends the match.
#include "arena/Zarn_ArenaSetter.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/phases/GameOver.h"
#include "match/phases/ItemSetup.h"
#include "match/phases/ResolutionTurn.h"
#include "match/phases/SelectBehaviour.h"
#include "match/phases/Simulation.h"
#include "network/messages/MatchPacket.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

namespace {

// Both limits are inclusive, as frame.Int takes them. This one bounds the coordinates and also the
// points of an order, since a straight path across the board has at most kSide - 1 steps.
constexpr int kLastSquare = Zarn_ArenaSetter::kSide - 1;
constexpr int kLastSlot = Zarn_ModuleCardExcutor::maxCardEquipSlot - 1;

// The server may repeat these of the client's own messages; there is nothing to do about them.
class FieldReadyCompletionPacket : public IgnoredPacket {};
REGISTER_PACKET(FieldReadyCompletionPacket);
class TotalTurnOverPacket : public IgnoredPacket {};
REGISTER_PACKET(TotalTurnOverPacket);

// Needs no match, and has no effect beyond the log line.
class KillPacket : public Packet {
    void UnPack(FrameReader& /*frame*/) override { Log::Info("KillPacket Unpack"); }
};
REGISTER_PACKET(KillPacket);

class TimeTickPacket : public MatchPacket {
    void UnPack(FrameReader& /*frame*/) override {
        // Called for its rejection: without a match that is set up, the tick must not reach the
        // HUD.
        RunningGame();
        Log::Info("Tick");
        Zarn_GMUI::S->ReceiveTick();
    }
};
REGISTER_PACKET(TimeTickPacket);

class InteractionItemPositionPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        GameController& game = RunningGame();
        // The number is not used here, but reading it moves the frame on to the card.
        frame.OrderNumber();
        const Card card = ReadCard(frame);
        const int vpIdx = ReadTileIndex(frame);
        const int repairIdx = ReadTileIndex(frame);
        const int moduleIdx = ReadTileIndex(frame);

        // Stored after the last read, so a bad index leaves the old items in place, and before the
        // phase changes, so that the new phase starts with these values.
        game.gameData.drawedCard = card;
        game.gameData.vpIdx = vpIdx;
        game.gameData.repairIdx = repairIdx;
        game.gameData.moduleIdx = moduleIdx;
        game.ChangePhase<ItemSetup>();
    }
};
REGISTER_PACKET(InteractionItemPositionPacket);

class CharacterPositionPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        GameController& game = RunningGame();
        frame.OrderNumber();
        // The braces fix the order of the reads: player, x, then y.
        const RobotPlaceData request{ReadPlayer(frame)->playerNumber, frame.Int(0, kLastSquare),
                                     frame.Int(0, kLastSquare)};
        // The lookup relies on the ranges just read, which keep x and y on the board.
        if (Zarn_ArenaSetter::S->GetTile(request.x, request.y)->tileType == TileType::none) {
            Reject("no robot can stand on ({}, {})", request.x, request.y);
        }
        Log::Info("PlayerNumber : {}, x : {}, y : {}", request.playerNumber, request.x, request.y);
        // The request is queued and not carried out here. A later frame adds another entry, so the
        // requests keep the order in which they came.
        game.gameData.placeRobotRequestDatas.push_back(request);
    }
};
REGISTER_PACKET(CharacterPositionPacket);

class CharacterPositionSettingCompletionPacket : public MatchPacket {
    // The frame carries nothing to read. The phase changes on the server's word, once the match is
    // known to be set up.
    void UnPack(FrameReader& /*frame*/) override { RunningGame().ChangePhase<SelectBehaviour>(); }
};
REGISTER_PACKET(CharacterPositionSettingCompletionPacket);

class BehaviorOrderPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        GameController& game = RunningGame();
        frame.OrderNumber();
        const Ref<Zarn_Robot> robot = ReadPlayersRobot(frame);
        // Not the frame's own number, which was read above: this one belongs to the order and is
        // stored in it.
        const int orderNumber = frame.Int();
        // A field that carries nothing.
        frame.Int();
        const int points = frame.Int(0, kLastSquare);
        const std::string directionText = frame.Text();
        const Vector3 direction = Zarn_Utils::StringToVector3(directionText);
        const BehaviourType type = frame.Enum(BehaviourType::None, BehaviourType::Attack);
        // The direction matters when there are points to spend. An order with 0 points and the
        // direction (0, 0, 0) passes, while the same direction with 3 points is rejected.
        if (points > 0 && !IsBoardDirection(direction)) Reject("the order has no board direction");

        // The target tile is worked out from where the robot stands now, so it depends on the
        // robot's position when the frame is handled. The player number comes from the robot found
        // above.
        Zarn_RobotBehavior order(points, direction, type, robot->PlayerNumber(),
                                 Zarn_ArenaSetter::S->GetTile(robot->Position(), direction, points));
        order.OrderNumber = orderNumber;
        // Our own placeholder must not keep its early place: ties are played by the table's order, which has to be the
        // server's on every client.
        game.gameData.behaviours.Remove(order.playerNumber);
        game.gameData.behaviours.Set(order.playerNumber, order);
    }
};
REGISTER_PACKET(BehaviorOrderPacket);

class BehaviorOrderCompletionPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        GameController& game = RunningGame();
        frame.OrderNumber();
        // The number of values is fixed by GameData and not sent in the frame, so client and
        // server have to agree on it. Each value has to be a tile index.
        std::vector<int> values(GameData::kRandomValuesPerRound);
        for (int& value : values) value = ReadTileIndex(frame);

        // Must be in place before Simulation starts. The vector is replaced as a whole, so no
        // values of an earlier round remain.
        game.gameData.randomOptionValues = values;
        game.ChangePhase<Simulation>();
        Zarn_PlayerUI::S->ShowModuleButton(false);
    }
};
REGISTER_PACKET(BehaviorOrderCompletionPacket);

// Asks for less than its neighbours: ReadPlayer checks for an online match and a known player, but
// not that the board is set up.
class VictoryPointPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        frame.OrderNumber();
        const Ref<Zarn_PlayerInfo> player = ReadPlayer(frame);
        // The amount is read and checked before the call, so a value out of range leaves the
        // player's points alone.
        player->SetVictoryPoint(ReadAmount(frame));
    }
};
REGISTER_PACKET(VictoryPointPacket);

class SimulationCompletionPacket : public MatchPacket {
    void UnPack(FrameReader& /*frame*/) override { RunningGame().ChangePhase<ResolutionTurn>(); }
};
REGISTER_PACKET(SimulationCompletionPacket);

class ModuleActivePacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        frame.OrderNumber();
        const Ref<Zarn_ModuleCardExcutor> slots = ReadPlayersRobot(frame)->moduleCardExcutor;
        const int slot = frame.Int(0, kLastSlot);
        // The slot has been checked against kLastSlot, the last place that maxCardEquipSlot
        // allows.
        const Ref<Zarn_ModuleCardBase> card = slots->curEquipedCards.at(slot);
        // A card that does not implement IActiveModuleCard has no state to switch, so the frame is
        // rejected before the slots change.
        if (!card.As<IActiveModuleCard>()) Reject("slot {} holds no card that can be switched", slot);
        slots->SetOnActiveCard(card, slot);
    }
};
REGISTER_PACKET(ModuleActivePacket);

class ModuleUnActivePacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        frame.OrderNumber();
        const Ref<Zarn_ModuleCardExcutor> slots = ReadPlayersRobot(frame)->moduleCardExcutor;
        // The range check runs before the call, since the slot is its argument.
        slots->SetOffActiveCard(frame.Int(0, kLastSlot));
    }
};
REGISTER_PACKET(ModuleUnActivePacket);

class UseEmoticonPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        frame.OrderNumber();
        const Ref<Zarn_Robot> robot = ReadPlayersRobot(frame);
        const auto emoticon = ReadMember<EmoticonType>(frame);
        Log::Info("EmoticonUsePlayer : {}, Emoticon ID : {}", robot->PlayerNumber(), static_cast<int>(emoticon));
        // A robot may have no panel. The emoticon is then logged but not played.
        if (robot->panel) robot->panel->EmoticonPlay(emoticon);
    }
};
REGISTER_PACKET(UseEmoticonPacket);

class GameOverPacket : public MatchPacket {
    void UnPack(FrameReader& frame) override {
        GameController& game = RunningGame();
        // This message is not numbered, but has the field.
        frame.OrderNumber();
        // Going through ReadPlayer means that the winner has to be a player of this match, so 0
        // for nobody is not accepted.
        const int winner = ReadPlayer(frame)->playerNumber;
        const int gold = frame.Int();
        // ReadAmount keeps this from 0 to 1,000,000, so the experience added below can neither
        // shrink the total nor make a huge jump.
        const int exp = ReadAmount(frame);
        // Keeps a repeated message from paying twice: with 100 experience and a reward of 30, the
        // first makes 130, and a second would make 160. It has to stand before SetExp.
        if (game.IsMatchEnding()) Reject("the match has ended already");

        // The result scene adds the gold by its own sum.
        Log::Info("Winner : {}, gold : {}, exp : {}", winner, gold, exp);
        Zarn_PlayerData::instance->SetExp(Zarn_PlayerData::instance->exp + exp);
        // The winner and the waiting flag are set first, so that they are there when GameOver
        // begins.
        game.gameData.winner = winner;
        game.gameData.isGameOverWaiting = true;
        game.ChangePhase<GameOver>();
    }
};
REGISTER_PACKET(GameOverPacket);

}  // namespace
