// Does to one guest's online match what players, phones and networks do, at any frame of any phase.
#pragma once

#include "autoplay/MatchPlayer.h"
#include "autoplay/party/Guest.h"

class Saboteur {
public:
    // Takes over the guest's afterFrame and the player's onPhase.
    Saboteur(Guest& guest, MatchPlayer& player, std::uint64_t seed);
    ~Saboteur() { guest_.afterFrame = nullptr; }
    Saboteur(const Saboteur&) = delete;
    Saboteur& operator=(const Saboteur&) = delete;

    // Plays the match, and counts each fault by its kind and phase. The game may have been restarted afterwards. Throws
    // if the player has missed the end without having left or been away.
    void Play();

    enum class Fault { TimeOut, Hesitation, Pause, Cut, UnnoticedCut, CutInPause, Exit, Quit, Crash };

private:
    bool OnPhase(Define::Phase phase);
    void AfterFrame();
    void Commit(Fault fault);
    void Exit();
    void Count(Fault fault);
    float Duration();

    Guest& guest_;
    MatchPlayer& player_;
    Random random_;
    // Frames until the next fault; 0 with none in store.
    int countdown_ = 0;
    // From a pause or a cut until the next round begins here.
    bool isAway_ = false;
};
