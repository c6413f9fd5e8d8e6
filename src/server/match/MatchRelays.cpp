// What a client sends for the others goes to all of them, the sender too, so that all see one order of events.
#include "server/core/Log.h"
#include "server/match/Match.h"
#include "server/match/TileDraws.h"

namespace server {
namespace {

using enum EPacketType;

constexpr int kBoardSide = 9;
// Far more emoticons and module switches than a hand can make; a flood would clog the other clients.
constexpr int kMostGesturesPerRound = 200;

}  // namespace

void Match::Broadcast(const Bytes& frame) {
    for (Seat& seat : seats_) {
        if (seat.IsPresent()) seat.outbox.Post(frame);
    }
}

Seat* Match::ReadActingSeat(Seat& sender, FrameReader& frame) {
    frame.OrderNumber();
    Seat& seat = seats_[frame.Int(1, kSeatCount) - 1];
    return &seat == &sender || (&sender == Host() && !seat.IsPresent()) ? &seat : nullptr;
}

void Match::TakePlacement(Seat& sender, FrameReader& frame) {
    Seat* seat = ReadActingSeat(sender, frame);
    const int x = frame.Int(0, kBoardSide - 1);
    const int y = frame.Int(0, kBoardSide - 1);
    // The clients count the placements, so a second one, as a time-out makes it, would hang them.
    if (seat && stage_ == Stage::Placement && MayPlace(*seat)) PlaceRobot(*seat, x * kBoardSide + y);
}

void Match::TakeOrder(Seat& sender, FrameReader& frame) {
    Seat* seat = ReadActingSeat(sender, frame);
    frame.Int();  // The places of two fields that only the server's frame uses.
    frame.Int();
    const int points = frame.Int(0, kBoardSide - 1);
    const std::string direction = ReadDirection(frame);
    const auto type = frame.Enum(BehaviourType::None, BehaviourType::Attack);
    if (seat && stage_ == Stage::Orders && !seat->round.hasOrder) Order(*seat, points, direction, type);
}

void Match::TakeGesture(Seat& sender, FrameReader& frame) {
    const Seat* seat = ReadActingSeat(sender, frame);
    const int slotOrEmoticon = frame.Int();
    if (!seat || sender.round.relayCount >= kMostGesturesPerRound) return;
    // A module switch that crossed the simulation's start would reach each client at another point of the playback.
    if (frame.Type() != UseEmoticonPacket && IsPlayingBack()) return;
    ++sender.round.relayCount;
    Broadcast(NumberedFrame(frame.Type(), seat->number, slotOrEmoticon));
}

bool Match::NeedsPlacing(const Seat& seat) const {
    return !board_.robots[seat.number - 1] && !seat.round.placedTile;
}

// A player who plays a round again keeps a floor that has fallen since the snapshot, and so may lose robots that the
// snapshot has standing before they are placed. That player is alone, and nobody else's board is at odds with it.
bool Match::MayPlace(const Seat& seat) const {
    return isReplay_ ? !seat.round.placedTile : NeedsPlacing(seat);
}

void Match::PlaceRobot(Seat& seat, int tile) {
    seat.round.placedTile = tile;
    Broadcast(NumberedFrame(CharacterPositionPacket, seat.number, tile / kBoardSide, tile % kBoardSide));
}

void Match::Order(Seat& seat, int points, const std::string& direction, BehaviourType type) {
    constexpr int kUnused = 0;
    seat.round.hasOrder = true;
    Broadcast(NumberedFrame(BehaviorOrderPacket, seat.number, ++orderCount_, kUnused, points, direction, type));
}

void Match::SupplyPlacements() {
    for (Seat& seat : seats_) {
        if (!NeedsPlacing(seat)) continue;
        std::vector<int> taken;
        for (const Seat& other : seats_) {
            if (other.round.placedTile) taken.push_back(*other.round.placedTile);
        }
        Log::Info("Match {}: nobody placed the robot of player {}", id_, seat.number);
        ++context_.statistics.omissions;
        PlaceRobot(seat, DrawStartTile(context_, map_, board_, seat.number, taken));
    }
}

void Match::SupplyOrders() {
    for (Seat& seat : seats_) {
        if (seat.round.hasOrder) continue;
        Log::Info("Match {}: nobody gave player {} an order", id_, seat.number);
        ++context_.statistics.omissions;
        Order(seat, 0, kNoDirection, BehaviourType::None);
    }
}

}  // namespace server
