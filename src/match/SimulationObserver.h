// Tells the phases when the board is at rest. A robot counts as acting from the start of one of its active states until
// it is idle again or gone; the states set and clear the bits themselves.
#pragma once

#include "foundation/Common.h"

class Zarn_PlayerInfo;
class Zarn_Robot;

class SimulationObserver : public Component {
public:
    static inline Ref<SimulationObserver> Instance;

    // The player last marked as acting, until that mark is cleared.
    int playerInAction = 0;
    // The robot whose behaviour is being played. Falls and crashes that no attack explains are credited to it.
    Ref<Zarn_Robot> currentPusher;
    // Bit n - 1 for player n.
    unsigned behaviorFlag = 0;

    void OnBehaviorFlag(int playerNum);
    void OffBehaviorFlag(int playerNum);

    bool IsAllRobotBehaviourFlagOff() const { return behaviorFlag == 0; }
    bool IsRobotBehaviourFlagOff(int playerNumber) const;
    bool IsAllRobotIdleState() const;
    bool IsAllTimeBombPlayEnd() const;
    // Empty unless exactly one robot is acting.
    Ref<Zarn_PlayerInfo> GetCurrentBehaviourRobotOwnerPlayer() const;

private:
    void OnWake() override;
};
