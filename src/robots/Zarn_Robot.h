// A robot as a piece on the board: its player, its hits, what it carries and what it picks up. What it does from frame
// to frame is up to its StateMachine.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Common.h"
#include "robots/Zarn_RobotAddOnsManager.h"
#include "robots/Zarn_RobotBehavior.h"
#include "robots/combat/HitRecords.h"

class ShieldEffect;
class StateMachine;
class Zarn_ModuleCardBase;
class Zarn_ModuleCardExcutor;
class Zarn_PlayerInfo;
class Zarn_RobotAudioController;
class Zarn_RobotPanel;
class Zarn_Tile;
class Zarn_TimeBomb;
struct RobotData;

enum class WhatIsTarget { Bot, Coin, All };

class Zarn_Robot : public Component {
public:
    static constexpr int kFatalHits = 3;

    static void Describe(Description<Zarn_Robot>& type);

    // Without a start tile the robot waits off the board for SynchronizationStart.
    void Init(Ref<Zarn_PlayerInfo> newPlayerInfo, Ref<Zarn_Tile> startTile);
    void SynchronizationStart(const RobotData& data);
    // Removes the robot at once, with no death.
    void ForcedKillRobot();
    // What a destroyed robot loses at once: its cards, its armageddon, and its player's view of the colours.
    void GiveUpEverything();

    int PlayerNumber() const;
    bool IsLocal() const;
    bool IsComputer() const;
    bool IsMyRobot(int playerNumber) const;
    Vector3 Position() const { return sceneObject->Position(); }
    // The tile under the robot now.
    Ref<Zarn_Tile> Tile() const;
    // For looks: it moves with the animation.
    Vector3 GetCenterPosition() const;

    int HitCount() const { return hitCount_; }
    void SetHitCount(int value);
    // The way in for every hit. A dead robot ignores it.
    void GetDamage(const AttackInfo& attackInfo);
    // At once and with no reaction. Returns the hits that got past the shield.
    int TakeHits(int damage);

    void OnPickupNewModuleCard(Ref<Zarn_ModuleCardBase> newCard, std::optional<int> targetSlot = std::nullopt);
    void GetVPInThisTile(Ref<SceneObject> coinInstance);
    static bool IsOnVPCoin(Ref<Zarn_Tile> tile);
    void UseExtraCard();
    // Settles the robot's tile at the end of a round; isResolutionDone tells when that is over.
    void DoResolutionStart();

    void SetTimeBomb(Ref<Zarn_TimeBomb> timeBomb);
    Ref<Zarn_TimeBomb> GetTimeBomb() const { return timeBombInstance; }
    void CountDownTimeBomb();

    // The robots and walls on a line from this robot.
    std::vector<Ref<SceneObject>> GetHitRobotsInNearestOrder(const Zarn_RobotBehavior& behavior) const;
    std::vector<Ref<SceneObject>> GetHitRobotsInNearestOrder(const Vector3& direction, int range) const;
    // Taking the record spends a moving pusher's saw blade, and stops a robot that is being pushed.
    CollisionData GetCollisionData();
    // A board direction as it is meant from this robot's seat.
    Vector3 ModifyDirection(const Vector3& direction) const;

    // A computer player's turn: chooses an order and sends it.
    void DetectRobot();
    Ref<Zarn_Tile> Detect(WhatIsTarget whatIsTarget) const;
    std::array<std::vector<Ref<Zarn_Tile>>, 3> GetDetectingTiles() const;
    std::function<bool(Ref<Zarn_Tile>)> GetDetectFunction(WhatIsTarget whatIsTarget) const;

    void ShieldEffectOn(bool on);
    void ShieldEffectPlay();
    void SoundPlay(const std::string& clipName);
    void ChargeEffectPlay(int characterNumber);
    void MoveEffectPlay();
    void OnEndBeamCallback();

    Ref<Zarn_PlayerInfo> playerInfo;
    Ref<Zarn_Tile> standingTile;
    Ref<Zarn_ModuleCardExcutor> moduleCardExcutor;
    Ref<Zarn_RobotAudioController> audioController;
    Ref<Zarn_RobotPanel> panel;
    Ref<StateMachine> fsm;
    // Made by Init.
    std::unique_ptr<Zarn_RobotAddOnsManager> addOnsMgr;
    PushType pushType = PushType::PushedCandidate;
    Ref<Zarn_TimeBomb> timeBombInstance;
    bool IsTimeBombOn = false;
    bool isInitAddOnMgr = false;
    bool isResolutionDone = true;
    // The player who is credited if this robot is destroyed; 0 for none.
    int lastAttackPlayer = 0;
    // Pooled effects: the sparks of one and of two hits, and the bubble of a full shield.
    Ref<SceneObject> spark1;
    Ref<SceneObject> spark2;
    Ref<ShieldEffect> shieldEffectObj;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnDestroy() override;

    Routine SynchronizeAfterInit(std::shared_ptr<const RobotData> data);
    void Synchronize(const RobotData& data);
    int CalculateDamage(int damage);
    void TouchModuleBox(Ref<SceneObject> object);
    void TouchCoin(Ref<SceneObject> coin);
    Routine Resolve();
    void CollectCoins();
    void TakeVoltageShock();
    Routine Attach(Ref<Zarn_TimeBomb> timeBomb);
    void ShowSparks();
    void Leave();

    int hitCount_ = 0;
    bool hasLeft_ = false;
};
