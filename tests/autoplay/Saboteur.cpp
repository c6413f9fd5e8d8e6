/*
 * Disturbs a match while MatchPlayer plays it, with pauses, lost connections, exits and restarts.
 * The constructor hooks into the guest's frames and the player's phases: OnPhase may start a
 * countdown, and AfterFrame runs it down and commits a random fault at zero, in the middle of
 * whatever the player is doing. A fault that ends the game throws Gone, which unwinds through the
 * player to Play. isAway_ remembers that the player may have dropped out, so that a match ending
 * without them is no failure.
 */
#include "autoplay/Saboteur.h"

#include <array>

#include "match/GameController.h"
#include "match/Zarn_PlayerManager.h"

using Define::Phase;
using enum Saboteur::Fault;

namespace {

constexpr float kChanceOfTimeOut = 0.05F;
constexpr float kChanceOfHesitation = 0.1F;
// Phases that come seldom get more than their share.
constexpr float kChanceInRound = 0.025F;
constexpr float kChanceElsewhere = 0.12F;

// Repetition is weight: Pause fills 6 of the 18 places and so comes up one time in three. TimeOut
// and Hesitation are absent because OnPhase decides on them, where there is a choice to delay.
constexpr std::array kFaults{Pause, Pause, Pause,        Pause,        Pause,      Pause,      Cut,  Cut,  Cut,
                             Cut,   Cut,   UnnoticedCut, UnnoticedCut, CutInPause, CutInPause, Exit, Quit, Crash};
// Each stands for anything up to itself.
constexpr std::array kDelayFrames{3, 30, 100, 250};
constexpr std::array kDurations{0.05F, 1.0F, 8.0F, 60.0F};
// Well short of the server's patience with a player whom it takes to be present.
constexpr float kLongestUnnoticed = 6;

// Ends the match player's game from inside a frame.
struct Gone {
    // Not derived from std::exception, so a handler for failures on the way up does not catch it.
    // False means the player left by the button and needs no restart.
    bool restarts;
};

bool IsChoosing(Phase phase) {
    return phase == Phase::PlaceRobot || phase == Phase::SelectBehaviour || phase == Phase::SelectRange;
}

// Relies on the order in which Phase declares its values.
bool IsPartOfRound(Phase phase) {
    return phase >= Phase::ItemSetup && phase <= Phase::Synchronization;
}

}  // namespace

Saboteur::Saboteur(Guest& guest, MatchPlayer& player, std::uint64_t seed)
    : guest_(guest), player_(player), random_(seed) {
    guest.afterFrame = [this] { AfterFrame(); };
    player.onPhase = [this](Phase phase) { return OnPhase(phase); };
}

void Saboteur::Play() {
    try {
        const bool sawTheEnd = player_.Play().winner != 0;
        if (!sawTheEnd && !isAway_) throw PlayFailure("was put out of the match");
        guest_.Count(sawTheEnd ? "saw the end" : "was away at the end");
    } catch (const Gone& gone) {
        guest_.Count("left");
        // Unhooked first, so that no fault strikes during the restart and the way back to the
        // lobby.
        guest_.afterFrame = nullptr;
        if (!gone.restarts) return;
        guest_.Restart();
        guest_.Menus().ToLobby(guest_.nickname);
    }
}

bool Saboteur::OnPhase(Phase phase) {
    if (phase == Phase::ItemSetup && std::exchange(isAway_, false)) guest_.Count("came back");
    const float chance = IsPartOfRound(phase) ? kChanceInRound : kChanceElsewhere;
    // Zero means that no fault is pending, and a running countdown is never replaced. The added 1
    // puts the fault at least one frame ahead: a draw of 12 strikes after the 13th frame.
    if (countdown_ == 0 && random_.Value() < chance) countdown_ = 1 + random_.Range(0, random_.Pick(kDelayFrames));
    if (!IsChoosing(phase)) return true;

    if (random_.Value() < kChanceOfTimeOut) {
        Count(TimeOut);
        return false;
    }
    if (random_.Value() < kChanceOfHesitation) {
        Count(Hesitation);
        // The choice comes about when the timer runs out, a little before or a little after.
        const GameData& data = GameController::instance->gameData;
        const int ticks = phase == Phase::SelectRange ? data.selectRangeTime : data.selectBehaviourTime;
        // With 20 ticks the player waits between 18 and 21.5 seconds, or until the phase changes.
        const Time::FrameNumber end =
            Time::Frame() + Time::FramesFor(static_cast<float>(ticks) + random_.Range(-2.0F, 1.5F));
        while (GameController::PhaseType() == phase && Time::Frame() < end) guest_.Game().Step();
    }
    return true;
}

void Saboteur::AfterFrame() {
    // The countdown is already back at 0 when Commit runs, so the frames that a fault steps itself
    // cannot set off another. One that comes due outside a match is dropped.
    if (countdown_ == 0 || --countdown_ > 0 || GameController::PhaseType() == Phase::None) return;
    Commit(random_.Pick(kFaults));
}

void Saboteur::Commit(Fault fault) {
    // Exit does its own counting, as it may find no button to press and then nothing has happened.
    if (fault == Fault::Exit) return Exit();
    // Counted before it acts, because the count names the phase in which the fault struck.
    Count(fault);
    isAway_ = true;
    // Before the match is announced the server cannot be told of a pause.
    const float pause = Zarn_PlayerManager::S->I ? Duration() : std::min(Duration(), kLongestUnnoticed);
    switch (fault) {
        case Pause: return guest_.Pause(pause);
        case Cut: return guest_.CutConnection(Duration());
        case UnnoticedCut: return guest_.CutConnection(std::min(Duration(), kLongestUnnoticed), false);
        case CutInPause:
            Application::SetPaused(true);
            // The connection goes halfway through the pause: of 60 seconds, 30 pass before the cut
            // and 30 after it.
            guest_.Freeze(pause / 2);
            guest_.CutConnection(0);
            return guest_.Pause(pause / 2);
        case Crash: guest_.CutConnection(0); [[fallthrough]];
        default: throw Gone{true};
    }
}

void Saboteur::Exit() {
    const bool isMatching = Hand::CanTap("MathchingCancelBtn") && GameController::PhaseType() == Phase::StartMatching;
    // With a finger already down, the player is in the middle of a touch that another tap would
    // disturb.
    if (!Input::Touches().empty() || !(isMatching || Hand::CanTap("Leave_Btn"))) return;
    Count(Fault::Exit);
    // What happens meanwhile can take the button or the popup away, and then the player stays.
    Client& game = guest_.Game();
    game.hand.Tap(isMatching ? "MathchingCancelBtn" : "Leave_Btn");
    game.Wait(0.5F);
    if (Hand::CanTap("Exit_Popup/Yes_Btn")) game.hand.Tap("Exit_Popup/Yes_Btn");
    if (isMatching) isAway_ = true;
    if (!isMatching && GameController::PhaseType() == Phase::None) throw Gone{false};
}

void Saboteur::Count(Fault fault) {
    const Ref<Zarn_PlayerInfo> local = Zarn_PlayerManager::S->I;
    Log::Info("Fault: {}", EnumName(fault));
    guest_.Count(fmt::format("{} in {}", EnumName(fault), EnumName(GameController::PhaseType())));
    if (local && local->IsHost()) guest_.Count(fmt::format("{} as host", EnumName(fault)));
}

float Saboteur::Duration() {
    // Drawing the limit first favours short spells: half of the picks allow at most 1 second, and
    // one in four allows up to 60.
    return random_.Range(0.0F, random_.Pick(kDurations));
}
