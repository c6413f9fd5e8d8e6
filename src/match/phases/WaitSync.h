// Where an online match waits, with input blocked, after a pause or a lost connection. It is done from the start: the
// server's next snapshot replaces it.
#pragma once

#include "match/PhaseBase.h"

class WaitSync : public PhaseBase {
public:
    WaitSync() : PhaseBase(Define::Phase::WaitSync) {}

    // Takes the blocking popup and the guide text down again.
    static void LiftBlock();

protected:
    Routine Action(GameData& data) override;
};

class Zarn_SynchronizationHandler : public Component {
public:
    static inline Ref<Zarn_SynchronizationHandler> S;

    bool isSyncDone = false;

private:
    void OnWake() override { S = this; }
};
