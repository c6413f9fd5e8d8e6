/*
 * Leads four seats through a match, round after round: field ready, placement, orders, simulation
 * and outcome. The clients simulate; the server draws the random tiles, paces the stages and takes
 * over the host's outcome as the new board after comparing the others with it. Arrivals are noted
 * per seat, and Advance moves on when no present client is missing. Update sends ticks and
 * enforces the deadlines. When no host is left, the match waits for a player to return and replays
 * the round, or ends as abandoned.
 */
#include "server/match/Match.h"

#include <algorithm>

#include "server/core/Log.h"
#include "server/match/TileDraws.h"

namespace server {
namespace {

using enum EPacketType;

// All but the seasonal one.
constexpr int kComputerSkinCount = static_cast<int>(SkinType::Christmas);

}  // namespace

Match::Match(Context& context, int id, const Lineup& lineup)
    : context_(context), id_(id), map_(context.Pick(context.settings.mapsInPlay)), lastAttended_(context.clock.Now()) {
    SeatPlayers(lineup);
    Enter(Stage::FieldReady);
    Announce();
}

void Match::SeatPlayers(const Lineup& lineup) {
    std::vector<std::string> names = context_.settings.computerNames;
    // The shuffled list is read by seat index, so two computer players never share an entry.
    std::shuffle(names.begin(), names.end(), context_.random);
    for (int index = 0; index < kSeatCount; ++index) {
        Seat& seat = seats_[index];
        seat.number = index + 1;
        seat.player = lineup[index];
        if (seat.player.account == kNoAccount) {
            seat.player = {kNoAccount, names[index], context_.Pick(kRobotTypes),
                           static_cast<SkinType>(context_.RandomBelow(kComputerSkinCount))};
        } else {
            seat.presence = Presence::Present;
            seat.outbox = Outbox(context_.sessions, seat.player.account);
        }
    }
}

void Match::Announce() {
    FrameWriter frame(MatchingCompletionPacket);
    frame.Add(map_);
    // The frame lists all types, then all robots, skins and nicknames. Merging the loops would
    // change its layout.
    for (const Seat& seat : seats_) frame.Add(TypeOf(seat));
    for (const Seat& seat : seats_) frame.Add(seat.player.robot);
    for (const Seat& seat : seats_) frame.Add(seat.player.skin);
    for (const Seat& seat : seats_) frame.Add(seat.player.nickname);
    const Bytes announcement = frame.ToBytes();
    for (const Seat& seat : seats_) {
        // Null for a computer player, whose account is kNoAccount, and for a player whose
        // connection has been lost meanwhile.
        if (Session* session = context_.sessions.OfAccount(seat.player.account)) {
            // From here on Notify holds back news for this client.
            session->place = Place::Match;
            session->Send(MatchingRequestPacket, seat.number);
            session->Send(announcement);
            Log::Info("Match {}: {} is player {}", id_, seat.player.nickname, seat.number);
        }
    }
}

Seat* Match::SeatOf(AccountId account) {
    for (Seat& seat : seats_) {
        // The account alone does not decide, as it stays in the seat when the seat is no longer
        // claimed.
        if (seat.IsClaimed() && seat.player.account == account) return &seat;
    }
    return nullptr;
}

void Match::Receive(Seat& sender, FrameReader& frame) {
    // These two come before the check for presence, because a client that asks to come back is not
    // present yet.
    if (frame.Type() == MobileUnActivePacket) return Pause(sender);
    if (frame.Type() == MobileActivePacket) return AskBack(sender);
    if (!sender.IsPresent()) return;
    switch (frame.Type()) {
        case FieldReadyCompletionPacket: return TakeFieldReady(sender, frame);
        case CharacterPositionSettingCompletionPacket: return Arrive(sender, Stage::Placement);
        case BehaviorOrderCompletionPacket: return Arrive(sender, Stage::Orders);
        case SimulationCompletionPacket: return Arrive(sender, Stage::Simulation);
        case TotalTurnOverPacket: return TakeOutcome(sender, frame);
        case CharacterPositionPacket: return TakePlacement(sender, frame);
        case BehaviorOrderPacket: return TakeOrder(sender, frame);
        case ModuleActivePacket:
        case ModuleUnActivePacket:
        case UseEmoticonPacket: return TakeGesture(sender, frame);
        // Reports are not passed on. A slower client would take a victory-point total and then add its own point.
        default: return sender.tally.Take(frame, sender.number, board_.round + 1);
    }
}

// Forgets the arrivals, so that none from the stage before can complete this one, and starts the
// deadlines in Watch anew.
void Match::Enter(Stage stage) {
    stage_ = stage;
    stageStart_ = context_.clock.Now();
    for (Seat& seat : seats_) seat.hasArrived = false;
}

void Match::Arrive(Seat& seat, Stage stage) {
    // A completion that belongs to another stage, such as a late one, is dropped.
    if (stage != stage_) return;
    seat.hasArrived = true;
    Advance();
}

void Match::TakeFieldReady(Seat& seat, FrameReader& frame) {
    const Card card = ReadCard(frame);
    if (stage_ != Stage::FieldReady) return;
    seat.round.card = card;
    // Ends the hold that SendSnapshot put on this seat. It comes before Arrive, which may begin
    // the round and broadcast at once.
    seat.outbox.Release();
    Arrive(seat, Stage::FieldReady);
}

void Match::TakeOutcome(Seat& seat, FrameReader& frame) {
    std::optional<Snapshot> outcome = Snapshot::Read(frame);
    // An outcome that cannot be read counts as none. The seat has then not arrived and is expelled
    // when the stall wait is over.
    if (!outcome || stage_ != Stage::Outcome) return;
    // Stored before Arrive, which may go straight on to EndRound. There the outcome of every
    // present seat is dereferenced, and this order ensures that it exists.
    seat.round.outcome = std::move(outcome);
    Arrive(seat, Stage::Outcome);
}

// Moves the match on if nothing holds it up, and does nothing otherwise, so it can be called after
// any change to the seats. The first check deals with a match that has lost its host; the stages
// below can rely on having one.
void Match::Advance() {
    const auto any = [this](auto test) { return std::any_of(seats_.begin(), seats_.end(), test); };
    if (!Host()) {
        // Nobody can finish this round, so whoever is back plays it again.
        if (any(std::mem_fn(&Seat::wantsBack))) {
            // The board still holds the end of the last finished round, so sending it starts the
            // broken round from its beginning.
            SendSnapshot();
            // Must follow the call, which clears the flag.
            isReplay_ = true;
            return;
        }
        // While a seat is still claimed its player may return, and the match waits until Update
        // gives up on it.
        if (!any(std::mem_fn(&Seat::IsClaimed))) Finish(std::nullopt);
        return;
    }
    // Only present clients are waited for. If seats 1 to 3 are present and 1 and 2 have arrived,
    // the stage stays until 3 arrives or is gone.
    if (any([](const Seat& seat) { return seat.IsPresent() && !seat.hasArrived; })) return;
    switch (stage_) {
        case Stage::FieldReady: return BeginRound();
        case Stage::Placement:
            Enter(Stage::Orders);
            ReleaseExits();
            return Broadcast(NumberedFrame(CharacterPositionSettingCompletionPacket));
        case Stage::Orders: return BeginSimulation();
        case Stage::Simulation: Enter(Stage::Outcome); return Broadcast(NumberedFrame(SimulationCompletionPacket));
        case Stage::Outcome: return EndRound();
        case Stage::Over: return;
    }
}

void Match::BeginRound() {
    // A client that has just returned drew from a deck that may have missed rounds.
    const Seat* dealer = Host();
    for (const Seat& seat : seats_) {
        // Replaces a host that has just returned by the first present seat that has not. If all
        // present players have just returned, the host's card is used after all.
        if (dealer->round.hasJustReturned && seat.IsPresent() && !seat.round.hasJustReturned) dealer = &seat;
    }
    const Card card = dealer->round.card;
    // Drawn once by the server and sent to all, since clients that drew for themselves would
    // simulate different rounds.
    const ItemTiles items = DrawItemTiles(context_, map_, board_);
    Enter(Stage::Placement);
    // The first tick is due one full period after the placement began, and the count runs on into
    // the orders.
    nextTick_ = stageStart_ + context_.settings.waits.tick;
    // Without a card no module box appears, and its tile is sent as 0, which the settings do not
    // accept as a tile.
    Broadcast(NumberedFrame(InteractionItemPositionPacket, card, items.coin, items.repairKit,
                            card == Card::NONE ? 0 : items.module));
}

void Match::BeginSimulation() {
    const auto tiles = DrawStrikeTiles(context_, map_, board_);
    Enter(Stage::Simulation);
    Broadcast(NumberedFrame(BehaviorOrderCompletionPacket, tiles[0], tiles[1], tiles[2], tiles[3]));
}

void Match::EndRound() {
    const Seat& host = *Host();
    // Has to run before the board is replaced, as it takes the number of the round from the old
    // one.
    CompareOutcomes(host);
    // The host's snapshot overwrites the whole board, round included, so the server works out its
    // own count first and puts it back afterwards.
    const int round = board_.round + 1;
    board_ = *host.round.outcome;
    board_.round = round;
    ++context_.statistics.rounds;
    for (Seat& seat : seats_) {
        // Seat numbers start at 1 and the board's arrays at 0: player 1 has the points at index 0.
        seat.tally.EndRound(board_.points[seat.number - 1], board_.robots[seat.number - 1].has_value());
    }
    if (const std::optional<int> winner = board_.Winner()) {
        Finish(winner);
    } else {
        SendSnapshot();
    }
}

void Match::CompareOutcomes(const Seat& host) {
    bool isAgreed = true;
    for (const Seat& seat : seats_) {
        if (!seat.IsPresent() || &seat == &host) continue;
        ++context_.statistics.comparisons;
        if (const auto difference = seat.round.outcome->DifferenceFrom(*host.round.outcome)) {
            Log::Error("Match {}, round {}: players {} and {} disagree on {}", id_, board_.round + 1, host.number,
                       seat.number, *difference);
            isAgreed = false;
        }
    }
    // A round counts once, however many clients differ. With four players present there are three
    // comparisons but at most one desync.
    if (!isAgreed) ++context_.statistics.desyncs;
}

void Match::ReleaseExits() {
    for (const Bytes& frame : heldExits_) Broadcast(frame);
    heldExits_.clear();
}

void Match::SendSnapshot() {
    isReplay_ = false;
    ReleaseExits();
    // Wipes cards, outcomes and the marks of those who had just returned. It must come before the
    // returners are admitted, or the mark that is read further down would be lost.
    for (Seat& seat : seats_) seat.round = {};
    AdmitReturners();
    Enter(Stage::FieldReady);
    const Bytes tiles = board_.TilesFrame();
    for (Seat& seat : seats_) {
        if (!seat.IsPresent()) continue;
        seat.outbox.SendNow(tiles);
        // Built for each seat, as each outbox has its own next order number. The tiles are the
        // same for all and are built once.
        seat.outbox.SendNow(PlayersFrame(seat.outbox.NextNumber()));
        // The snapshot itself has gone out. What is broadcast from now on waits until this client
        // reports its field ready.
        seat.outbox.Hold();
        if (seat.round.hasJustReturned) TellWhoIsAway(seat);
    }
}

Bytes Match::PlayersFrame(int nextOrderNumber) const {
    FrameWriter frame(SynchronizationElsePacket);
    frame.Add(nextOrderNumber, board_.round, board_.armageddonCount, board_.armageddonPlayer, board_.roundsToCoin);
    for (const Seat& seat : seats_) {
        board_.WriteRobot(frame, seat.number);
        frame.Add(seat.player.robot, seat.player.skin);
    }
    // A second pass, because the frame holds the data of all robots before that of the players.
    for (const Seat& seat : seats_) {
        frame.Add(seat.number, board_.points[seat.number - 1], TypeOf(seat), board_.robots[seat.number - 1].has_value(),
                  seat.player.nickname);
    }
    return frame.ToBytes();
}

void Match::Finish(std::optional<int> winner) {
    constexpr int kFiller = 0;
    Enter(Stage::Over);
    if (winner) ++context_.statistics.matches;
    Log::Info("Match {} ends after {} rounds, {}", id_, board_.round,
              winner ? fmt::format("won by player {}", *winner) : "abandoned");
    for (Seat& seat : seats_) {
        if (!seat.IsClaimed()) continue;
        // Only a player who is present at a real end gets the result screen with the winnings.
        if (winner && seat.IsPresent()) {
            const Winnings winnings = Settle(seat, winner);
            seat.outbox.SendNow(MakeFrame(GameOverPacket, kFiller, *winner, winnings.gold, winnings.exp));
        } else {
            // The others are sent to the lobby when they ask to come back.
            if (seat.wantsBack) seat.outbox.SendNow(MakeFrame(MoveLobbyPacket));
            // Settled without a winner, because the match was abandoned or the player is not
            // present.
            Settle(seat);
        }
        // Set last, since the checks above still read it.
        seat.presence = Presence::Left;
    }
}

void Match::Update() {
    const Instant now = context_.clock.Now();
    if (Host()) {
        // The abandon wait is measured from the last update that found a host, so a match that was
        // left for a while and resumed starts it afresh.
        lastAttended_ = now;
        Tick();
        Watch();
    } else if (now - lastAttended_ >= context_.settings.waits.abandon) {
        Finish(std::nullopt);
    }
}

void Match::Tick() {
    const Instant now = context_.clock.Now();
    if ((stage_ != Stage::Placement && stage_ != Stage::Orders) || now < nextTick_) return;
    // Ticks that were missed are not made up for: the players did not see that time pass either.
    const Seconds period = context_.settings.waits.tick;
    // With a period of 1 second and a tick due at 10.0, an update at 10.3 sets the next to 11.0
    // and keeps the beat. An update at 12.5 is too late for that: it sends one tick and sets the
    // next to 13.5.
    nextTick_ = (now - nextTick_ < period ? nextTick_ : now) + period;
    Broadcast(NumberedFrame(TimeTickPacket));
}

void Match::Watch() {
    const Settings::Waits& waits = context_.settings.waits;
    const Seconds waited = context_.clock.Now() - stageStart_;
    if (stage_ == Stage::Placement && waited >= waits.placement) SupplyPlacements();
    if (stage_ == Stage::Orders && waited >= waits.orders) SupplyOrders();
    // This wait holds for any stage and starts again with each Enter, so a client is expelled for
    // holding up a single stage, not for delays that add up.
    if (waited < waits.stall) return;
    for (Seat& seat : seats_) {
        if (seat.IsPresent() && !seat.hasArrived) Expel(seat);
    }
    // Those who remain may all have arrived already, and then no further message would come to
    // move the match on.
    Advance();
}

}  // namespace server
