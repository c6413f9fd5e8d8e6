// The items that lie on a tile. Their objects belong to the factory's pools; the tile only holds them.
#include <algorithm>

#include "arena/Zarn_ArenaSetter.h"
#include "arena/Zarn_PrefabFactory.h"
#include "arena/Zarn_RandomBox.h"
#include "arena/Zarn_Tile.h"
#include "arena/camera/CameraMovement.h"
#include "foundation/managers/PoolManager.h"
#include "match/GameController.h"
#include "match/Snapshot.h"
#include "match/Zarn_PlayerManager.h"
#include "network/PacketTransmission.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "presentation/sound/Zarn_SoundManager.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleDeck.h"
#include "robots/modules/Zarn_TimeBomb.h"

namespace {

// In tile heights above the tile's base.
constexpr float kCoinHeight = 1.6F;
constexpr float kCoinEffectHeight = 1.65F;
constexpr float kKitHeight = 1.7F;
constexpr float kKitEffectHeight = 1.1F;
constexpr float kBoxHeight = 1.05F;
constexpr float kBombHeight = 1.1F;

constexpr const char* kCoinSound = "Assets/_SFX/ZARN_Soundsource_20200623/GetPoint.wav";
constexpr const char* kKitSound = "Assets/_SFX/Field/Get_Repair.wav";

Zarn_ArenaSetter& Board() {
    return *Zarn_ArenaSetter::S;
}

// Gives null when the factory has no object for the key, which callers have to check.
Ref<SceneObject> TakeFromPool(Define::Objects key, const Vector3& position) {
    const Ref<SceneObject> object = Zarn_PrefabFactory::S->PopObject(key);
    if (object) object->SetPosition(position);
    return object;
}

// Needs an object that is not null and carries a Poolable.
void ReturnToPool(Ref<SceneObject> object) {
    Zarn_PrefabFactory::S->PushObject(object->Get<Poolable>());
}

}  // namespace

Vector3 Zarn_Tile::Above(float tileHeights) const {
    // Heights scale with the tile: at a tileScale.y of 0.5, a coin at 1.6 floats 0.8 above the
    // base.
    return Position() + kUp * (Board().tileScale.y * tileHeights);
}

void Zarn_Tile::MarkForSnapshot() {
    TileList& marked = Board().needSyncTiles;
    // Lists the tile once however many of its items change, as when WaitSetTimeBomb calls two
    // setters in a row.
    if (std::ranges::find(marked, Ref(this)) == marked.end()) marked.emplace_back(this);
}

void Zarn_Tile::SetModuleInstance(Ref<SceneObject> box) {
    // Marks the tile even if the new value equals the old one, as do the setters below.
    MarkForSnapshot();
    moduleInstance = box;
}

void Zarn_Tile::SetVpCoinInstance(Ref<SceneObject> coin) {
    MarkForSnapshot();
    vpCoinInstance = coin;
}

void Zarn_Tile::SetRepairKitInstance(Ref<SceneObject> kit) {
    MarkForSnapshot();
    repairKitInstance = kit;
}

void Zarn_Tile::SetTimeBombInstance(Ref<Zarn_TimeBomb> bomb) {
    MarkForSnapshot();
    timebombInstance = bomb;
}

void Zarn_Tile::SetIsHaveTimeBomb(bool hasBomb) {
    MarkForSnapshot();
    isHavetimeBomb = hasBomb;
}

void Zarn_Tile::SetIsOnVoltage(bool lit) {
    MarkForSnapshot();
    isOnVoltage = lit;
}

void Zarn_Tile::SetVictoryPoint() {
    ++numOfCoins;
    ++Board().numOfVPSetupTile;
    GameData& gameData = GameController::instance->gameData;
    gameData.remainRoundCountToVpSetup = gameData.vpSetupInterval;
    // Further coins on the same tile raise numOfCoins but share one object.
    if (!vpCoinInstance) SetVpCoinInstance(TakeFromPool(Define::Objects::Coin, Above(kCoinHeight)));
    // The camera visits the coin only in the set-up phase, and not when the pool gave none.
    if (vpCoinInstance && GameController::PhaseType() == Define::Phase::ItemSetup) {
        Zarn_PlayerManager::S->I->playerCamRoot->CameraMoveStart(vpCoinInstance);
    }
}

void Zarn_Tile::CoinDestroy() {
    // A tile without a coin is left alone, so Synchronization can call this without asking first.
    if (!vpCoinInstance) return;
    // Before the setter, which clears the reference that the pool needs.
    ReturnToPool(vpCoinInstance);
    SetVpCoinInstance(nullptr);
    numOfCoins = 0;
    --Board().numOfVPSetupTile;
}

void Zarn_Tile::RobotAcquireVP(int playerNumber) {
    numOfCoins = 0;
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    // Stored first, so that the packet carries the new total and not the old one.
    player->SetVictoryPoint(player->VictoryPoint() + 1);
    PacketTransmission::SendVictoryPointPacket(playerNumber, player->VictoryPoint());
    Zarn_GMUI::S->Create3DMsg(MSG3DEventType::PointUp, player, 1);
    Zarn_PrefabFactory::S->PlayEffect(Define::Effects::VFX_GetVictoryCoinItem, Above(kCoinEffectHeight));
    Zarn_SoundManager::Play(kCoinSound);
    CoinDestroy();
}

void Zarn_Tile::SetRepairKit() {
    if (!repairKitInstance) SetRepairKitInstance(TakeFromPool(Define::Objects::RepairKit, Above(kKitHeight)));
    // Without an object from the pool, neither the flag nor the board's count changes.
    if (!repairKitInstance) return;
    isHaveRepairKit = true;
    ++Board().numOfRepairKit;
}

void Zarn_Tile::KitDestroy() {
    if (!repairKitInstance) return;
    isHaveRepairKit = false;
    ReturnToPool(repairKitInstance);
    SetRepairKitInstance(nullptr);
    --Board().numOfRepairKit;
}

void Zarn_Tile::RobotAcquireKit(Ref<Zarn_Robot> robot) {
    // One kit takes off one hit: a robot with 3 hits is set to 2.
    robot->SetHitCount(robot->HitCount() - 1);
    Zarn_SoundManager::Play(kKitSound);
    Zarn_PrefabFactory::S->PlayEffect(Define::Effects::VFX_GetRepairItem, Above(kKitEffectHeight));
    KitDestroy();
}

void Zarn_Tile::SetModule(Card cardType) {
    // Read before DestroyModule, which clears moduleInstance.
    const bool isReplacing = static_cast<bool>(moduleInstance);
    // The old card goes back before the deck is asked, so a box can be replaced by one with the
    // same card.
    DestroyModule();
    if (!Zarn_ModuleDeck::S->IsHaveModuleCard(cardType)) return;

    SetModuleInstance(TakeFromPool(Define::Objects::ModuleBox, Above(kBoxHeight)));
    if (!moduleInstance) {
        if (isReplacing) Log::Error("PopObject failed is Null");
        return;
    }
    // After the position is set, and before the tile records the type and the board counts the
    // box. A failed pop above therefore leaves the count right.
    moduleInstance->Get<Zarn_RandomBox>()->SpecificInit(cardType);
    tileInModuleType = cardType;
    ++Board().numOfModule;
}

void Zarn_Tile::DestroyModule() {
    if (!moduleInstance) return;
    // Logged first, because the box's own DestroyModule resets tileInModuleType to NONE.
    Log::Info("{0} + {1} + Destroyed", tileIndex, EnumName(tileInModuleType));
    // The box does the clearing: it finds this tile by its position, empties moduleInstance and
    // lowers the board's count.
    moduleInstance->Get<Zarn_RandomBox>()->DestroyModule(true);
}

void Zarn_Tile::SetVoltage() {
    SwitchVoltage(true);
}

void Zarn_Tile::SetOffVoltage() {
    SwitchVoltage(false);
}

void Zarn_Tile::SwitchVoltage(bool lit) {
    if (tileType != TileType::voltageSpace) return;
    // Counts only real changes: lighting a dark tile adds 1, lighting it again adds nothing. The
    // particle comes from OnStart, so that must have run.
    if (lit != isOnVoltage) Board().numOfSetOnVoltageSpace += lit ? 1 : -1;
    SetIsOnVoltage(lit);
    voltageParticle->SetActive(lit);
}

void Zarn_Tile::SetTimeBomb(Ref<Zarn_TimeBomb> timeBomb) {
    StartRoutine(WaitSetTimeBomb(timeBomb));
}

// The old bomb may need time to go off, so the new one is stored only once timebombInstance is
// empty. Callers cannot count on finding it there right after SetTimeBomb. Something else has to
// empty the field, or the wait never ends. The collider is switched on last, when the tile already
// holds the bomb.
Routine Zarn_Tile::WaitSetTimeBomb(Ref<Zarn_TimeBomb> timeBomb) {
    if (timebombInstance) timebombInstance->Explosion();
    co_await WaitUntil([this] { return !timebombInstance; });
    SetTimeBombInstance(timeBomb);
    SetIsHaveTimeBomb(true);
    timeBomb->SetColliderEnabled(true);
}

void Zarn_Tile::CountDownTimeBomb() {
    if (timebombInstance) timebombInstance->CountDown();
}

// Removes what lies here before rebuilding it from the snapshot, so the board's counts stay level:
// a kit present before and after lowers numOfRepairKit by 1 and raises it by 1. Voltage needs no
// clearing, since SwitchVoltage counts by difference.
void Zarn_Tile::Synchronization(const TileData& data) {
    DestroyModule();
    if (data.tileInModule != Card::NONE) SetModule(data.tileInModule);
    CoinDestroy();
    if (data.numOfVP != 0) SetVictoryPoint();
    KitDestroy();
    if (data.isHaveRepairKit) SetRepairKit();
    if (timebombInstance) timebombInstance->Destroy();
    if (data.isHaveTimeBomb) RestoreTimeBomb(data);
    SwitchVoltage(data.isOnVoltage);
}

void Zarn_Tile::RestoreTimeBomb(const TileData& data) {
    const Ref<SceneObject> object = TakeFromPool(Define::Objects::TIMEBOMB, Above(kBombHeight));
    if (!object) return;
    const Ref<Zarn_TimeBomb> bomb = object->Get<Zarn_TimeBomb>();
    // Owner and count are filled in before the tile takes the bomb over.
    bomb->SetOwner(data.timeBombOwnerPlayerNumber);
    bomb->count = data.timeBombCount;
    SetTimeBomb(bomb);
}
