// The match controller: owns the match state and the one current phase.
//
// Requested phases wait in a queue. Each is entered when the one before it reports done, at most one per frame, so no
// phase is entered twice or beside another. Game over drops the rest of the queue and is final.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "match/GameData.h"
#include "match/PhaseBase.h"

namespace engine {
class PostProcessVolume;
}

class GameController : public Component {
public:
    static void Describe(Description<GameController>& type);

    static inline Ref<GameController> instance;

    // None outside the game scene, before the first phase and after leaving the match.
    static Define::Phase PhaseType();

    GameData gameData;
    Ref<SceneObject> phaseObject;
    Ref<PostProcessVolume> postProcessVolume;
    Ref<SceneObject> noticeText;
    // The snapshot's count, held back while the synchronisation takes the cards off and puts them on again.
    int tmpAmargeddonCount = 0;

    void Init();

    Ref<PhaseBase> CurrentPhase() const { return currentPhase_; }

    template <class T>
    void ChangePhase(bool immediately = false) {
        RequestPhase(std::make_unique<T>(), immediately);
    }

    // Gives up the running round and waits for the server's next snapshot. The set-up phases finish first.
    void InterruptUntilSnapshot();
    bool IsAwaitingSnapshot() const { return isAwaitingSnapshot_; }

    // Ends the current phase for good and resets the connection's match state. Telling the server is up to the caller.
    void LeaveMatch();
    // Game over has been asked for, or the player has left.
    bool IsMatchEnding() const { return isMatchEnding_; }

    bool IsOnSuddenDeath() const { return gameData.isOnSuddenDeath; }
    void SetIsOnSuddenDeath(bool on) { gameData.isOnSuddenDeath = on; }

    void CallFunctionDelayed(const std::string& methodName, float delayTime) { CallAfter(delayTime, methodName); }
    void SendAchievementProgressPacketBeforeGameOver(int winner);

private:
    struct PhaseChange {
        std::unique_ptr<PhaseBase> phase;
        bool immediately;
    };

    void OnWake() override;
    void OnUpdate() override;

    void RequestPhase(std::unique_ptr<PhaseBase> phase, bool immediately);
    void EnterNextPhase();
    void ExitCurrentPhase();

    Ref<PhaseBase> currentPhase_;
    std::deque<PhaseChange> pendingChanges_;
    bool isAwaitingSnapshot_ = false;
    bool isMatchEnding_ = false;
};
