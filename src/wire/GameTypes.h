// The plain enumerations that travel between client and server. Their numbers are part of the protocol, and their
// members' names are part of addresses, sprite names and translation keys.
#pragma once

// Fixes the numbers behind the names that both sides exchange as ints. Most enumerations count
// from 0, and where a Max closes the list it equals the number of real members, 4 for the robots.
// Moving or inserting a member shifts the numbers after it, which the other side would then
// misread.
enum class RobotType { Zarn, Rirorar, Rorev, Divezo, Max };
enum class SkinType { Origin, Demon, Military, Neon, Old, OriginBlue, OriginRed, Christmas, Max };
// Leaves Max out, so a loop over it meets only real robots, and each stands at the index that
// equals its number.
constexpr RobotType kRobotTypes[] = {RobotType::Zarn, RobotType::Rirorar, RobotType::Rorev, RobotType::Divezo};

// NONE takes 0, so the cards run from 1 to 19 and MAX, at 20, is one more than their count.
enum class Card {
    NONE,
    REPULSIONBLAST,
    STEERINGNOZZLE,
    TELEPORT,
    CROSSFIRE,
    GRENADES,
    PERNERATE,
    POWERBEAM,
    SAWBLADE,
    SHOCKWAVE,
    ANCHOR,
    BOMB,
    SHIELD,
    DODGE,
    HACKING,
    TIMEBOMB,
    DOUBLEATTACK,
    DUMMYGEAR,
    AMARGEDDON,
    EMP,
    MAX,
};

enum class ModuleType { Attack, Movement, Tactic, Max };
enum class BehaviourType { None, Move, Attack, Both };
enum class PlayerType { NONE, AI, PLAYER, HOSTPLAYER };
enum class MapType { TwinCity, Rome, Ruhrgebiet, Tokyo };
enum class TileType { none, normal, voltageSpace, pits, startingSpace, vpSpace, workShop };

// The numbers are also the emoticons' product IDs.
enum class EmoticonType {
    // One below ItemId::kFirstEmoticon, so it falls outside the products.
    None = 9000000,
    // Each robot's block starts 100 after the one before and lists the same eleven moods in the
    // same order. An emoticon is thus the robot's number times 100 plus a fixed offset: Zarn_Boo
    // is 9000007 and Divezo_Boo 9000307.
    Zarn_Joy = 9000001,
    Zarn_Surprise,
    Zarn_Sadness,
    Zarn_MakeFunOf,
    Zarn_QuestionMark,
    Zarn_Hi,
    Zarn_Boo,
    Zarn_ThumbsUp,
    Zarn_Laughter,
    Zarn_Happiness,
    Zarn_Angry,
    Rirorar_Joy = 9000101,
    Rirorar_Surprise,
    Rirorar_Sadness,
    Rirorar_MakeFunOf,
    Rirorar_QuestionMark,
    Rirorar_Hi,
    Rirorar_Boo,
    Rirorar_ThumbsUp,
    Rirorar_Laughter,
    Rirorar_Happiness,
    Rirorar_Angry,
    Rorev_Joy = 9000201,
    Rorev_Surprise,
    Rorev_Sadness,
    Rorev_MakeFunOf,
    Rorev_QuestionMark,
    Rorev_Hi,
    Rorev_Boo,
    Rorev_ThumbsUp,
    Rorev_Laughter,
    Rorev_Happiness,
    Rorev_Angry,
    Divezo_Joy = 9000301,
    Divezo_Surprise,
    Divezo_Sadness,
    Divezo_MakeFunOf,
    Divezo_QuestionMark,
    Divezo_Hi,
    Divezo_Boo,
    Divezo_ThumbsUp,
    Divezo_Laughter,
    Divezo_Happiness,
    Divezo_Angry,
    Common_Surrender = 9000401,
};

enum class LoginType { None, Facebook, Google, Apple };

// In these two, the member named like the enumeration stands for none.
enum class EShopPurchase { EShopPurchase, Package, Skin, Emoticon, Gold, Diamond, Battery };
// No member has the number 3. A range check from the first member to the last, as in
// FrameReader::Enum, still lets a 3 through.
enum class EAssetsType { EAssetsType, Gold, Diamond, Battery = 4 };

enum class EBenefitType { Pack1Battery };
enum class StateAdsWatch { Success = 1, FailNotCount, FailNotTime };

// The account's counters, in the order in which the server lists them.
enum class ENormalConditionType {
    // Positions count from 0, so Dead is 3 and EarnGold 30. They do not match the numbers in Card:
    // Shield is 24 here and 12 there.
    GamePlay,
    KillCount,
    VictoryCoin,
    Dead,
    AttackTry,
    AttackSuccess,
    VictoryCount,
    BuySkin,
    AllEnemyKillOneGame,
    PeaceWin,
    NoDeathWin,
    AllEnemyKillWin,
    TaticModule,
    AttackModule,
    MoveModule,
    AllModule,
    AllEnemyAttack,
    AllEnemyKill,
    RapidAttack,
    Bombing,
    Saw,
    Hologram,
    Dodge,
    Teleport,
    Shield,
    Bomb,
    Hacking,
    Timebomb,
    Anchor,
    Emp,
    EarnGold,
};

enum class CustomRoomSlotState { Empty, WaitPlayer, Ready, Host };
// The results from here on start at 1, so a 0 matches none of them. The same number differs in
// meaning between them, 2 being NotExist here but Reject in EJoinWaitingRoomResult, so each answer
// must be read as its own type.
enum class ERequestFriendAddResult { Success = 1, NotExist, DBError, AlreadyFriend };
enum class EConfirmFriendAddResult { Success = 1, NotExist, DBError };
enum class EDeleteFriendResult { Success = 1, NotExist, DBError };
enum class ECreateWaitingRoomResult { Success = 1, Error };
enum class EInviteMyWaitingRoomResult { Success = 1, NotExist, AlreadyPlayUser, ExitGame, AlreadyInvite, AlreadyEnter };
enum class EJoinWaitingRoomResult { Ok = 1, Reject };
enum class EEnterWaitingRoomResult { Success = 1, Fail, HostOut, Timeout };
