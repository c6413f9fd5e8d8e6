/*
 * Keeps a robot's state during a match and ties together its state machine, module cards, add-ons,
 * voice and panel. Init builds these and enters the robot in the arena's list; on a returning
 * client, Synchronize then overwrites the state from a snapshot. GetDamage only queues a blow,
 * while TakeHits applies one, after the shield has absorbed its part. The resolution collects
 * coins, deals the voltage shock and waits until the robots are at rest. Leave takes the robot out
 * of the match, and does so once.
 */
#include "robots/Zarn_Robot.h"

#include <algorithm>
#include <limits>

#include "arena/Zarn_PrefabFactory.h"
#include "arena/Zarn_RandomBox.h"
#include "arena/camera/CameraMovement.h"
#include "engine/content/Description.h"
#include "engine/physics/Physics.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/GameController.h"
#include "match/SimulationObserver.h"
#include "match/Zarn_GamePlayData.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/cheats/Cheat_Popup.h"
#include "presentation/effects/Zarn_WinMuzzleEffect.h"
#include "presentation/hud/Zarn_PlayerUI.h"
#include "presentation/hud/Zarn_RobotPanel.h"
#include "presentation/sound/Zarn_RobotAudioController.h"
#include "robots/Board.h"
#include "robots/Feedback.h"
#include "robots/fsm/StateMachine.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"
#include "robots/modules/Zarn_ModuleDeck.h"
#include "robots/modules/Zarn_TimeBomb.h"

using Define::Effects;

namespace {

// In tile heights.
constexpr float kPlacedHeight = 1.11F;
constexpr float kSynchronizedHeight = 1.1F;

constexpr float kCoinReach = 0.7F;

// A quarter turn for each seat: seat 1 is not turned, and seat 3 faces the opposite way at 180
// degrees.
Quaternion SeatRotation(int playerNumber) {
    return Euler(0, 90.0F * static_cast<float>(playerNumber - 1), 0);
}

Effects SpawnEffectOf(const Zarn_PlayerInfo& player) {
    if (player.IsComputer()) return Effects::VFX_KillboySpawn;
    // The name is put together from the robot's type, so Zarn needs an effect called
    // VFX_ZarnSpawn. A type without such an effect fails here, at value().
    return EnumFromName<Effects>("VFX_" + EnumName(player.robotType) + "Spawn").value();
}

bool IsCollideWithModuleCard(const SceneObject& object) {
    return object.tag == "ModuleCard";
}

bool IsCollideWithRepairKit(const SceneObject& object) {
    return object.tag == "RepairKit";
}

bool IsCollideWithVP(const SceneObject& object) {
    return object.tag == "VP";
}

// Reaches one unit past the centre of the last tile in range.
std::vector<RayHit> CheckHitRay(const Zarn_Robot& robot, const Vector3& direction, int range) {
    const Ref<Zarn_Tile> last = Board().GetTile(robot.Position(), direction, range);
    const float length = Distance(robot.Tile()->Position(), last->Position()) + 1;
    // Cast level from one unit above the robot's position, so a height in the given direction does
    // not tilt the ray.
    const Ray ray{robot.Position() + kUp, Level(direction)};
    return Physics::RaycastAll(ray, length, robot.fsm->robotMask | robot.fsm->wallMask);
}

}  // namespace

REGISTER_TYPE(Zarn_Robot, Component);

void Zarn_Robot::Describe(Description<Zarn_Robot>& type) {
    type.Operation("SoundPlay", &Zarn_Robot::SoundPlay)
        .Operation("ChargeEffectPlay", &Zarn_Robot::ChargeEffectPlay)
        .Operation("MoveEffectPlay", &Zarn_Robot::MoveEffectPlay);
}

void Zarn_Robot::Init(Ref<Zarn_PlayerInfo> newPlayerInfo, Ref<Zarn_Tile> startTile) {
    playerInfo = newPlayerInfo;
    playerInfo->isRobotAlive = true;
    standingTile = startTile;

    fsm = sceneObject->GetOrAdd<StateMachine>();
    moduleCardExcutor = sceneObject->GetOrAdd<Zarn_ModuleCardExcutor>();
    // Takes the executor, so that must have been found or added first.
    addOnsMgr = std::make_unique<Zarn_RobotAddOnsManager>(moduleCardExcutor, this);
    audioController = sceneObject->GetOrAdd<Zarn_RobotAudioController>();
    sceneObject->GetOrAdd<Zarn_WinMuzzleEffect>()->Init(playerInfo->robotType);
    const Ref<SceneObject> panelRoot = sceneObject->Descendant("StatusBar_Root");
    panel = Zarn_PrefabFactory::Instantiate(Zarn_PrefabFactory::S->robotPanel, panelRoot)->Get<Zarn_RobotPanel>();
    panel->IDSet(PlayerNumber());

    // By seat rather than by arrival: a client that has rebuilt its robots must ask them in the same order as the rest.
    auto& robots = Board().robotsInArena;
    // Needs a list that is already sorted by seat, and keeps it so: seat 2 joining seats 1 and 3
    // goes between them.
    robots.insert(std::ranges::upper_bound(robots, PlayerNumber(), {}, &Zarn_Robot::PlayerNumber), this);

    sceneObject->SetRotation(SeatRotation(PlayerNumber()));
    if (startTile) {
        sceneObject->SetPosition(startTile->Position() + kUp * (Board().tileScale.y * kPlacedHeight));
        Feedback::Effect(SpawnEffectOf(*playerInfo), Position());
    } else {
        // With no start tile the robot is put beyond the board; Synchronize can give it a place
        // later.
        sceneObject->SetPosition(Vector3(std::numeric_limits<float>::infinity()));
    }
    Feedback::Sound(Sounds::kSpawn);
    sceneObject->Get<Collider>()->SetEnabled(true);
}

void Zarn_Robot::SynchronizationStart(const RobotData& data) {
    playerInfo = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(data.ownerPlayerNumber);
    playerInfo->playerRobot = sceneObject;
    // The routine can outlive the caller's data, so it gets a copy that it shares ownership of.
    StartRoutine(SynchronizeAfterInit(std::make_shared<const RobotData>(data)));
}

Routine Zarn_Robot::SynchronizeAfterInit(std::shared_ptr<const RobotData> data) {
    // Synchronize uses the panel, the cards and the add-ons, all of which Init creates.
    co_await WaitUntil([this] { return isInitAddOnMgr; });
    Synchronize(*data);
}

void Zarn_Robot::Synchronize(const RobotData& data) {
    // The snapshot is all that a returning client knows, so the others may not remember more.
    lastAttackPlayer = 0;
    fsm->ForgetPastEncounters();

    standingTile = Board().GetTileByIdx(data.tileIdx);
    sceneObject->SetPosition(standingTile->Position() + kUp * (Board().tileScale.y * kSynchronizedHeight));
    sceneObject->Get<Collider>()->SetEnabled(true);
    panel->IDSet(data.ownerPlayerNumber);

    moduleCardExcutor->ForcedSetModule(0, Zarn_ModuleDeck::S->GetModuleFromDeck(data.slot1Module), data.module1State);
    moduleCardExcutor->ForcedSetModule(1, Zarn_ModuleDeck::S->GetModuleFromDeck(data.slot2Module), data.module2State);

    IsTimeBombOn = data.isHaveTimeBomb;
    if (const auto object = IsTimeBombOn ? Zarn_PrefabFactory::S->PopObject(Define::Objects::TIMEBOMB) : nullptr) {
        const auto bomb = object->Get<Zarn_TimeBomb>();
        // Owner and count are filled in before SetTimeBomb, so the bomb is complete when it is
        // attached.
        bomb->SetOwner(data.timeBombOwnerNumber);
        bomb->count = data.timeBombCount;
        SetTimeBomb(bomb);
    }

    // Set directly, because TakeHits would let the shield absorb hits that the snapshot has
    // already counted.
    SetHitCount(data.hitCount);
    addOnsMgr->SetShieldPoints(data.shieldPoint);
    fsm->Face(Zarn_Utils::StringToVector3(data.lookDirection));
}

void Zarn_Robot::ForcedKillRobot() {
    // Done before the object is destroyed, so the arena and the player no longer refer to it. When
    // OnDestroy comes to Leave again, hasLeft_ makes that call return at once.
    Leave();
    sceneObject->Destroy();
}

void Zarn_Robot::OnDestroy() {
    // When the whole scene goes, there is nobody left to tell.
    const bool isMatchOn = GameController::instance && !GameController::instance->sceneObject->IsDoomed();
    // Leave uses playerInfo throughout, so a robot that was never given a player must not get
    // there.
    if (isMatchOn && Zarn_ArenaSetter::S && playerInfo) Leave();
}

void Zarn_Robot::Leave() {
    // Marked before the work begins, so a further call, even one made during that work, does
    // nothing.
    if (std::exchange(hasLeft_, true)) return;
    std::erase(Board().robotsInArena, this);
    GiveUpEverything();
    if (IsLocal() && Zarn_PlayerUI::S) Zarn_PlayerUI::S->RobotDeadModuleBtnInit();
    playerInfo->playerRobot = nullptr;
    playerInfo->isRobotAlive = false;
    // Every robot's Resolve waits for all behaviour flags to be off; one left on by a robot that
    // is gone would hold up the rest.
    SimulationObserver::Instance->OffBehaviorFlag(PlayerNumber());
}

void Zarn_Robot::GiveUpEverything() {
    if (IsLocal()) Feedback::LocalCamera()->SetSaturationDown(true);
    moduleCardExcutor->DestroyCardAll();
    // The count belongs to one player and is dropped when that player's robot goes. Player 0
    // stands for nobody.
    if (GameData& data = GameController::instance->gameData; data.AmargeddonPlayer == PlayerNumber()) {
        data.AmargeddonPlayer = 0;
        data.AmargeddonCount = 0;
    }
    if (const auto cheatPanel = Feedback::CheatPanel()) cheatPanel->RobotDead(this);
}

int Zarn_Robot::PlayerNumber() const {
    return playerInfo->playerNumber;
}

bool Zarn_Robot::IsLocal() const {
    return playerInfo->IsLocal();
}

bool Zarn_Robot::IsComputer() const {
    return playerInfo->IsComputer();
}

bool Zarn_Robot::IsMyRobot(int playerNumber) const {
    return Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber)->playerRobot == sceneObject;
}

Ref<Zarn_Tile> Zarn_Robot::Tile() const {
    return Board().GetTile(Position());
}

// A level direction along an axis or an exact diagonal is taken as seen from the robot's seat and
// turned with it: for seat 3, forward becomes back. Any other direction, such as (1, 0, 0.5), is
// only normalized.
Vector3 Zarn_Robot::ModifyDirection(const Vector3& direction) const {
    const bool isBoardDirection =
        direction.y == 0 && (direction.x == 0 || direction.z == 0 || std::abs(direction.x) == std::abs(direction.z));
    return Normalized(isBoardDirection ? SeatRotation(PlayerNumber()) * direction : direction);
}

void Zarn_Robot::SetHitCount(int value) {
    value = std::clamp(value, 0, kFatalHits);
    // An unchanged count ends here, so neither the sparks nor the panel are renewed for nothing.
    if (value == hitCount_) return;
    hitCount_ = value;
    ShowSparks();
    panel->HpRenew(hitCount_);
}

void Zarn_Robot::GetDamage(const AttackInfo& attackInfo) {
    if (!fsm->isDead) fsm->QueueHit(attackInfo);
}

// Returns the damage that got past the shield, even when the limit in SetHitCount lets less of it
// count.
int Zarn_Robot::TakeHits(int damage) {
    const int hits = CalculateDamage(damage);
    SetHitCount(hitCount_ + hits);
    return hits;
}

// Spends the shield as well as computing the rest, so it must run once for each blow. With 2
// shield points, damage 1 leaves 1 point and returns 0, while damage 3 destroys the shield's card
// and returns 1.
int Zarn_Robot::CalculateDamage(int damage) {
    const int shield = addOnsMgr->ShieldPoints();
    if (shield == 0) return damage;
    ShieldEffectPlay();
    addOnsMgr->SetShieldPoints(shield - damage);
    if (IsLocal()) Feedback::Report(CombatAchievement::ShieldHit, PlayerNumber());
    if (damage >= shield) moduleCardExcutor->DestroyCard(Card::SHIELD);
    return std::max(damage - shield, 0);
}

void Zarn_Robot::OnTriggerEnter(Ref<Collider> other) {
    const Ref<SceneObject> object = other->sceneObject;
    // Another robot may have taken the item in this same step.
    if (!playerInfo || !object->IsActive()) return;
    // A wreck that slides on from the blow that destroyed it takes nothing, and is past repair.
    if (hitCount_ >= kFatalHits) return;
    if (IsCollideWithModuleCard(*object)) {
        TouchModuleBox(object);
    } else if (IsCollideWithRepairKit(*object)) {
        Board().GetTile(object->Position())->RobotAcquireKit(this);
    } else if (IsCollideWithVP(*object)) {
        TouchCoin(object);
    }
}

void Zarn_Robot::TouchModuleBox(Ref<SceneObject> object) {
    const auto box = object->Get<Zarn_RandomBox>();
    const bool isTaken = moduleCardExcutor->IsCanEquip(box->moduleInBox);
    if (isTaken) {
        OnPickupNewModuleCard(box->moduleInBox);
        Feedback::Sound(Sounds::kModuleBox);
        Feedback::EffectOn(Effects::VFX_GetModuleItem, sceneObject);
    }
    // Called in both cases; the argument is true when the robot could not take the card.
    box->DestroyModule(!isTaken);
}

// A coin that is merely touched is taken only while hacking is on, and that costs the card.
// Otherwise coins wait for CollectCoins in the resolution.
void Zarn_Robot::TouchCoin(Ref<SceneObject> coin) {
    if (!addOnsMgr->IsHackingOn()) return;
    moduleCardExcutor->UseCard(Card::HACKING, MSG2DEventType::UseHacking);
    GetVPInThisTile(coin);
}

void Zarn_Robot::OnPickupNewModuleCard(Ref<Zarn_ModuleCardBase> newCard, std::optional<int> targetSlot) {
    newCard->Initialize(this);
    moduleCardExcutor->PutNewCardInCards(newCard, targetSlot);
    if (const auto cheatPanel = Feedback::CheatPanel()) cheatPanel->NoticeGetModuleCard(PlayerNumber(), newCard->card);
}

void Zarn_Robot::GetVPInThisTile(Ref<SceneObject> coinInstance) {
    // Counts only the local player's coins; the tile is told about the coin for any player.
    if (IsLocal()) ++Zarn_GamePlayData::S->vp;
    Board().GetTile(coinInstance->Position())->RobotAcquireVP(PlayerNumber());
}

bool Zarn_Robot::IsOnVPCoin(Ref<Zarn_Tile> tile) {
    return tile->numOfCoins > 0;
}

void Zarn_Robot::UseExtraCard() {
    moduleCardExcutor->ExcuteExtraCard();
}

void Zarn_Robot::DoResolutionStart() {
    // Lowered before the routine starts, so nobody who waits for it can mistake the previous
    // round's result for this one's.
    isResolutionDone = false;
    StartRoutine(Resolve());
}

Routine Zarn_Robot::Resolve() {
    CollectCoins();
    if (Tile()->isOnVoltage) TakeVoltageShock();
    // Waits for all robots rather than this one alone, because a blow still being acted out may
    // need the attack data that is cleared below.
    co_await WaitUntil([] { return SimulationObserver::Instance->IsAllRobotBehaviourFlagOff(); });
    // Left standing, these would make a push into a pit in the next round count as this robot's own doing.
    lastAttackPlayer = 0;
    fsm->attackInfo.reset();
    isResolutionDone = true;
}

void Zarn_Robot::CollectCoins() {
    // Not from GetCenterPosition, which differs with the model and its pose.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position() + kUp, kCoinReach)) {
        if (IsCollideWithVP(*collider->sceneObject)) GetVPInThisTile(collider->sceneObject);
    }
}

void Zarn_Robot::TakeVoltageShock() {
    Feedback::Effect(Effects::VFX_ElectricTrapHit, GetCenterPosition());
    Feedback::Sound(Sounds::kElectricShock);
    // The shock takes the same way as any blow: it is queued, and a robot that is already dead
    // ignores it.
    GetDamage({PlayerNumber(), 1, CameraShakeType::Attack, Card::NONE});
    if (IsLocal()) Feedback::LocalCamera()->CameraShake();
    // One charge gives one shock; a robot that stays on the tile is not struck again by it in the
    // next resolution.
    Tile()->SetOffVoltage();
}

void Zarn_Robot::SetTimeBomb(Ref<Zarn_TimeBomb> timeBomb) {
    StartRoutine(Attach(timeBomb));
}

// A robot carries one bomb at a time, so the old one has to go off before the new one is recorded.
Routine Zarn_Robot::Attach(Ref<Zarn_TimeBomb> timeBomb) {
    if (timeBombInstance) timeBombInstance->Explosion();
    // Checked after the explosion above, which may have been the fatal one. A destroyed robot does
    // not take the bomb, whose collider is switched on instead.
    if (hitCount_ >= kFatalHits) {
        timeBomb->SetColliderEnabled(true);
        co_return;
    }
    timeBomb->RideOn(sceneObject);
    // The old bomb may still be there, so this repeats once a frame until the reference is empty.
    // Recording the new bomb earlier would lose track of the old one.
    while (timeBombInstance) {
        timeBombInstance->Explosion();
        co_await NextFrame();
    }

    timeBomb->targetRobot = this;
    timeBombInstance = timeBomb;
    IsTimeBombOn = true;
    const bool isRebuilt = GameController::PhaseType() == Define::Phase::Synchronization;
    // Only the client of the bomb's owner reports, so the other clients do not repeat it. A bomb
    // restored during synchronization is not a new success and is left out.
    if (!isRebuilt && timeBomb->ownerPlayerNumber == Zarn_PlayerManager::S->I->playerNumber) {
        Feedback::Report(CombatAchievement::TimeBombAttached, timeBomb->ownerPlayerNumber);
    }
}

void Zarn_Robot::CountDownTimeBomb() {
    if (!timeBombInstance) return;
    Log::Info("{}count Down", PlayerNumber());
    timeBombInstance->CountDown();
}

std::vector<Ref<SceneObject>> Zarn_Robot::GetHitRobotsInNearestOrder(const Zarn_RobotBehavior& behavior) const {
    return GetHitRobotsInNearestOrder(behavior.direction, behavior.behaviourPoints);
}

std::vector<Ref<SceneObject>> Zarn_Robot::GetHitRobotsInNearestOrder(const Vector3& direction, int range) const {
    std::vector<Ref<SceneObject>> objects;
    for (const RayHit& hit : CheckHitRay(*this, direction, range)) {
        // The ray's mask covers robots and walls, so this robot's own hit must be dropped, while
        // walls stay in the result.
        if (hit.object != sceneObject) objects.push_back(hit.object);
    }
    return objects;
}

// More than a query: it can use up the saw blade and cancel a knockback, so a second call for the
// same collision may give another answer.
CollisionData Zarn_Robot::GetCollisionData() {
    CollisionData data;
    data.robot = sceneObject;
    data.pushType = pushType;
    data.isHaveAnchor = addOnsMgr->isHaveAnchor;
    if (pushType == PushType::Pusher && fsm->isMoving) {
        // Only a pusher that is moving spends its blade, and the exchange clears it so that it
        // serves for one collision.
        data.isHaveSawblade = std::exchange(addOnsMgr->isHaveSawBlade, false);
        data.behaviorPoints = fsm->behavior ? fsm->behavior->behaviourPoints : 0;
    }
    if (fsm->destPos) {
        // Read before the knockback is cancelled, so the caller still learns where the push was
        // heading.
        data.destTile = Board().GetTile(*fsm->destPos);
        if (pushType == PushType::Pushed) fsm->CancelKnockback();
    }
    return data;
}
