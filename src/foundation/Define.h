// The enumerations and small records that all parts of the game share.
#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "wire/GameTypes.h"

// Gives the enumeration's bounds as numbers. A member added before the first or after the last
// needs a change here. As a specialization, it must be seen before anything uses the range of this
// type.
template <>
struct engine::EnumRange<EmoticonType> {
    static constexpr int kFirst = static_cast<int>(EmoticonType::None);
    static constexpr int kLast = static_cast<int>(EmoticonType::Common_Surrender);
};

namespace Define {

using ::CustomRoomSlotState;
using ::EmoticonType;
using ::MapType;

// The members' names are the scenes' names.
enum class Scene { UnKnown, Title, Tutorial, Lobby, Twincity, Rome, Ruhrgebiet, Tokyo, Shop, ResultScene, GameScene };

// Values count up from 0 in the order written, so None is 0 and Simulation is 8. A member put in
// between shifts all that follow, which matters wherever a phase is kept or compared as a number.
enum class Phase {
    None,
    StartMatching,
    ArenaSetup,
    PlayerSetup,
    ItemSetup,
    PlaceRobot,
    SelectBehaviour,
    SelectRange,
    Simulation,
    SuddenDeath,
    ResolutionTurn,
    Synchronization,
    GameOver,
    WaitSync,
    TutorialSetup,
};

// The members of Objects and Effects are the names of the pooled templates.
enum class Objects {
    // Being 0, this is also what a value-initialized variable holds.
    None,
    Coin,
    RepairKit,
    MSG3D,
    Armargeddon,
    GRENADE,
    TIMEBOMB,
    Ballista,
    ModuleBox,
    POWERBEAM,
    MSG2D,
    // Stays last: its value, 11, is the count of the members before it, None included.
    Max,
};

// Because the names serve to find templates, renaming a member means renaming its template as
// well.
enum class Effects {
    None,
    VFX_GetRepairItem,
    VFX_GetVictoryCoinItem,
    VFX_GetModuleItem,
    VFX_BallistaSonicBoom,
    VFX_FallInWater,
    VFX_ExplosionArmageddon,
    VFX_DummyGearModule,
    VFX_FireEMP,
    VFX_HackingModule,
    VFX_PowerbeamHead,
    VFX_PowerbeamBody,
    VFX_PowerbeamTail,
    VFX_Repulsionblast,
    VFX_Anchor,
    VFX_SawbladeMark,
    VFX_SawbladeHit,
    VFX_SHIELD,
    VFX_Shockwave,
    VFX_Teleport,
    VFX_ExplosionTimebomb,
    VFX_ResponesPoint,
    VFX_ExplosionRobot,
    VFX_ElectricTrapHit,
    VFX_EMPHit,
    VFX_EMPStun,
    VFX_RorevHit,
    VFX_RirorarHit,
    VFX_DivezoHit,
    VFX_ZarnHit,
    VFX_RorevMuzzle,
    VFX_RirorarMuzzle,
    VFX_DivezoMuzzle,
    VFX_DivezoSlash,
    VFX_ZarnMuzzle,
    VFX_ZarnCharging,
    VFX_ZarnSlash,
    VFX_ZarnSting,
    VFX_RobotCollision,
    VFX_RobotRunSmoke,
    VFX_RobotSpark1,
    VFX_RobotSpark2,
    VFX_RorevSpawn,
    VFX_ZarnSpawn,
    VFX_DivezoSpawn,
    VFX_RirorarSpawn,
    VFX_KillboySpawn,
    VFX_ExplosionGrenade,
    VFX_Satelitebeam,
    VFX_FallTile,
    Max,
};

// The members' names are the sprites of the profile pictures.
enum class ProfileArtItemID { ProfileArt001, ProfileArt002, ProfileArt003, ProfileArt004, ProfileArt005, MAX };

// The defaults describe an empty slot. `isNotEmpty` and `state` are separate, and nothing here
// keeps them in step, so code that fills or empties a slot must set both.
struct CustomRoomItemSlotStateInfo {
    bool isNotEmpty = false;
    CustomRoomSlotState state = CustomRoomSlotState::Empty;
    int level = 1;
    std::string nickname = "-";
};

// The counts are independent fields, not derived from each other. A fresh profile has played 0
// games, so a rate worked out from it must allow for a zero divisor.
struct ProfileData {
    std::string nickname;
    int level = 0;
    int totalPlayCnt = 0;
    int defeatCnt = 0;
    int winCnt = 0;
    int killCnt = 0;
    int deathCnt = 0;
    std::string StateMSG;
};

// Fields left unset stay 0, so a reward needs only the amounts it gives.
struct ACHReward {
    int gold = 0;
    int diamond = 0;
    int battery = 0;
    int skinType = 0;
};

// Reads as a failure until `isSuccess` is set.
struct PurchaseProductResult {
    EShopPurchase productType = EShopPurchase::EShopPurchase;
    bool isSuccess = false;
};

struct PackageProductState {
    bool isPurchased = false;
};

}  // namespace Define
