#pragma once

#include <string>

#include "foundation/Common.h"

namespace engine {
class Button;
}
struct ACHModel;

// How far the player has come in one achievement, as a row shows it.
class ACHStanding {
public:
    enum class State { InProgress, Claimable, Claimed };

    // A negative count stands for an achievement of which the player data has no record.
    ACHStanding(int count, int goal, bool isClaimed);
    static ACHStanding OfPlayer(const ACHModel& model);

    bool IsKnown() const { return count_ >= 0; }
    State GetState() const;
    // From 0 to 1.
    float Share() const;
    // As in "3/5(60%)".
    std::string Text() const;
    // Gives a claim button its sprites, and lets it be pressed only when there is something to claim.
    void Dress(Ref<Button> button, const ACHModel& model) const;

private:
    int count_;
    int goal_;
    bool isClaimed_;
};
