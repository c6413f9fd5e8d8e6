// Plays the match that the client is in as a person does: by touching the HUD's buttons and the highlighted tiles. It
// acts on whichever phase it finds, so it also copes with time-outs, pauses and snapshots.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "arena/Zarn_Tile.h"
#include "autoplay/Client.h"
#include "engine/core/Random.h"
#include "foundation/Define.h"

class PhaseBase;

class MatchPlayer {
public:
    struct Outcome {
        int rounds = 0;
        // 0 when the player left.
        int winner = 0;
    };

    // The seed decides the player's choices, apart from the game's own randomness.
    MatchPlayer(Client& client, std::uint64_t seed) : client_(client), random_(seed) {}

    // The player leaves by the exit button when nobody has won by the end of this round.
    int lastRound = 20;
    // A phase that takes longer, in game seconds, is a stall.
    float patience = 120;
    // Of every phase, if the client takes any.
    bool takesPictures = true;
    // Ends the name of each picture, if not empty.
    std::string pictureNote;
    // Also a picture of each kind of effect, named after it, at its height the first time it plays in the match.
    bool picturesEffects = false;
    // That an active card in a slot is chosen in place of the buttons.
    float chanceOfCard = 0.6F;
    // Called as each phase begins. On false the player sits that phase out.
    std::function<bool(Define::Phase)> onPhase;

    // From the game scene's start until the result scene is there, or the player has left.
    Outcome Play();

    // The single moves, for a command that has a script of its own.
    void TouchTile(Ref<Zarn_Tile> tile);
    void Leave();

private:
    void PlayPhase(Ref<PhaseBase> phase);
    void Place(Ref<PhaseBase> phase);
    void ChooseBehaviour(Ref<PhaseBase> phase);
    void ChooseRange(Ref<PhaseBase> phase);
    void Watch(Ref<PhaseBase> phase);

    // False, or empty, if the phase ends first.
    bool WaitForButtons(Ref<PhaseBase> phase);
    TileList WaitForOffer(Ref<PhaseBase> phase);
    void WaitForStillCamera();
    void WaitForStillModuleButtons();
    // Takes the pictures of effects that are due, and books those of the kinds that have just appeared.
    void PictureEffects();
    bool Chance(float probability) { return random_.Value() < probability; }
    void Screenshot();

    Client& client_;
    Random random_;
    std::set<std::string, std::less<>> effectsPictured_;
    // The effect and the frame of its picture.
    std::vector<std::pair<std::string, Time::FrameNumber>> effectPicturesDue_;
};
