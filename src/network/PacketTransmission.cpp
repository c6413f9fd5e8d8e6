/*
 * Turns calls from the game into frames: a function names the message type and its fields in wire
 * order, and the helpers write these into a leased buffer and pass the frame to
 * ClientSocketModule::Send. Many messages of a match go through SendUnlessGameOver, which drops
 * them once the match has ended, while account, shop, friend and waiting-room messages use Send in
 * any phase. The order and the types of the arguments are the wire format, so changing either here
 * means changing the server too. Ordered messages begin with kOrderPlaceholder, which keeps the
 * later fields in the same places as in the server's copy.
 */
#include "network/PacketTransmission.h"

#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/options/WebTime.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/GameController.h"
#include "match/Snapshot.h"
#include "network/ClientSocketModule.h"
#include "network/CommunicationInfo.h"
#include "network/IOBuffer.h"
#include "robots/Zarn_RobotBehavior.h"
#include "wire/FrameWriter.h"

namespace PacketTransmission {
namespace {

using Type = EPacketType;

// Stands where the server's copy of a message has its order number.
constexpr int kOrderPlaceholder = 0;

template <class Write>
void BuildAndSend(Type type, Write write) {
    // Declared before the writer, so the buffer outlives the frame and the whole Send call, and
    // returns to the pool on an exception as well.
    const IOBuffer::Lease lease;
    try {
        FrameWriter frame(type, lease.buffer);
        // Writing is complete before anything is sent, so a FrameError here drops the whole
        // message and never sends half of one.
        write(frame);
        ClientSocketModule::Send(frame);
    } catch (const FrameError& error) {
        Log::Warning("{} is not sent: {}", EnumName(type), error.what());
    }
}

template <class... Fields>
void Send(Type type, const Fields&... fields) {
    // Capturing by reference is fine because BuildAndSend runs the lambda before it returns, while
    // the caller's temporaries still exist.
    BuildAndSend(type, [&](FrameWriter& frame) { frame.Add(fields...); });
}

bool IsGameOver() {
    return GameController::PhaseType() == Define::Phase::GameOver;
}

template <class... Fields>
void SendUnlessGameOver(Type type, const Fields&... fields) {
    if (!IsGameOver()) Send(type, fields...);
}

// Needs a live GameController. Both forms of TotalTurnOverPacket begin with these four fields.
void WriteRound(FrameWriter& frame) {
    const GameData& game = GameController::instance->gameData;
    frame.Add(game.round, game.AmargeddonCount, game.AmargeddonPlayer, game.remainRoundCountToVpSetup);
}

// Nothing separates one tile from the next, so the reader depends on the count sent before them
// and on these nine fields in this order.
void WriteTile(FrameWriter& frame, const TileData& tile) {
    Log::Info("Send tileIdx : {}, isOnVoltage : {}", tile.tileIdx, tile.isOnVoltage);
    frame.Add(tile.tileIdx, tile.tileType, tile.tileInModule, tile.numOfVP, tile.isHaveRepairKit, tile.isHaveTimeBomb,
              tile.isOnVoltage, tile.timeBombOwnerPlayerNumber, tile.timeBombCount);
}

// Twelve fields per robot. The bomb's count comes before its owner here, the reverse of the order
// in WriteTile.
void WriteRobot(FrameWriter& frame, const RobotData& robot) {
    frame.Add(robot.tileIdx, robot.ownerPlayerNumber, robot.slot1Module, robot.module1State, robot.slot2Module,
              robot.module2State, robot.hitCount, robot.shieldPoint, robot.lookDirection, robot.isHaveTimeBomb,
              robot.timeBombCount, robot.timeBombOwnerNumber);
}

void WritePlayers(FrameWriter& frame, const std::vector<PlayerData>& players) {
    constexpr std::size_t kPlayersPerSnapshot = 4;
    // Unlike tiles and robots, players are sent without a count, so there must be exactly four.
    // The error is caught in BuildAndSend, and the entire snapshot stays unsent.
    if (players.size() != kPlayersPerSnapshot) throw FrameError("a snapshot has four players");
    for (const PlayerData& player : players)
        frame.Add(player.playerNumber, player.numOfhasVP, player.playerType, player.isRobotAlive);
}

}  // namespace

// With no fields the lambda adds nothing, and the type alone is the message.
void SendDisConnectedPacket() {
    Send(Type::DisConnectedPacket);
}

void SendInternetConnectionCheckPacket() {
    // The periodic check of ClientSocketModule also runs where there is no match controller;
    // nothing is sent then.
    if (!GameController::instance) return;
    Send(Type::InternetConnectionCheckPacket);
}

void SendReconnectionPacket(std::string_view token) {
    Send(Type::ReConnectionPacket, token);
}

void SendMatchingRequestPacket(int characterNumber, int skinType) {
    Send(Type::MatchingRequestPacket, characterNumber, skinType);
}

// Uses plain Send, so emoticons still go out after the match is over.
void SendUseEmoticon(int playerNum, int emoticonID) {
    Send(Type::UseEmoticonPacket, kOrderPlaceholder, playerNum, emoticonID);
}

// The short form: the round's fields without a snapshot. It does not test for the end of the
// match, unlike the overload below.
void SendTotalTurnOverPacket() {
    BuildAndSend(Type::TotalTurnOverPacket, WriteRound);
}

void SendCancelSearchingEnemyPlayerPacket() {
    SendUnlessGameOver(Type::CancelSearchingEnemyPlayerPacket);
}

void SendPlayerExitPacket() {
    SendUnlessGameOver(Type::PlayerExitPacket);
}

void SendFieldReadyCompletionPacket(Card cardType) {
    Log::Info("SendFieldReadyCompletionPacket");
    SendUnlessGameOver(Type::FieldReadyCompletionPacket, cardType);
}

void SendCharacterPositionPacket(int playerNumber, int xPos, int yPos) {
    SendUnlessGameOver(Type::CharacterPositionPacket, kOrderPlaceholder, playerNumber, xPos, yPos);
}

void SendCharacterPositionCompletionPacket() {
    SendUnlessGameOver(Type::CharacterPositionSettingCompletionPacket);
}

// The direction is sent as text, between the points and the type. The two zeros before the points
// must stay, or each later field would be read one or two places early.
void SendBehaviorOrderPacket(int playerNumber, const Zarn_RobotBehavior& behaviour) {
    // The server fills in the turn order and the field after it.
    constexpr int kLeftOpen = 0;
    SendUnlessGameOver(Type::BehaviorOrderPacket, kOrderPlaceholder, playerNumber, kLeftOpen, kLeftOpen,
                       behaviour.behaviourPoints, Zarn_Utils::Vector3ToString(behaviour.direction),
                       behaviour.behaviourType);
}

void SendBehaviorOrderCompletionPacket() {
    SendUnlessGameOver(Type::BehaviorOrderCompletionPacket);
}

void SendVictoryPointPacket(int playerNumber, int vp) {
    // An endless game reports no victory points. Without a controller this test is passed over and
    // the phase test decides.
    if (GameController::instance && GameController::instance->gameData.isEndlessGame) return;
    SendUnlessGameOver(Type::VictoryPointPacket, kOrderPlaceholder, playerNumber, vp);
}

void SendSimulationCompletionPacket() {
    SendUnlessGameOver(Type::SimulationCompletionPacket);
}

// Has the same layout as SendModuleUnActivePacket; the message type alone tells switching on from
// switching off.
void SendModuleActivePacket(int playerNumber, int slotNumber) {
    SendUnlessGameOver(Type::ModuleActivePacket, kOrderPlaceholder, playerNumber, slotNumber);
}

void SendModuleUnActivePacket(int playerNumber, int slotNumber) {
    SendUnlessGameOver(Type::ModuleUnActivePacket, kOrderPlaceholder, playerNumber, slotNumber);
}

void SendTotalTurnOverPacket(const std::vector<TileData>& newStateTileDatas, const std::vector<RobotData>& robotDatas,
                             const std::vector<PlayerData>& playerDatas) {
    // Tested here because the message is built with BuildAndSend directly, without
    // SendUnlessGameOver.
    if (IsGameOver()) return;
    BuildAndSend(Type::TotalTurnOverPacket, [&](FrameWriter& frame) {
        WriteRound(frame);
        // The counts let the server find where each list ends. Two tiles and four robots give 4
        // round values, 1 + 2 x 9 for tiles, 1 + 4 x 12 for robots and 4 x 4 for players: 88
        // values.
        frame.Add(static_cast<int>(newStateTileDatas.size()));
        for (const TileData& tile : newStateTileDatas) WriteTile(frame, tile);
        frame.Add(static_cast<int>(robotDatas.size()));
        for (const RobotData& robot : robotDatas) WriteRobot(frame, robot);
        WritePlayers(frame, playerDatas);
    });
}

// Does not set IsMobileActive back to true: ordered frames are still dropped until the match is in
// step again.
void SendMobileActivePacket(int playerNumber) {
    SendUnlessGameOver(Type::MobileActivePacket, playerNumber);
}

void SendMobileUnActivePacket(int playerNumber) {
    // Set before the message goes out, so ordered frames are dropped from this moment. It is also
    // set when the match is over and no message follows.
    CommunicationInfo::IsMobileActive = false;
    SendUnlessGameOver(Type::MobileUnActivePacket, playerNumber);
}

void SendAttackPacket(int attackPlayer, int roundNumber) {
    SendUnlessGameOver(Type::AttackPacket, kOrderPlaceholder, attackPlayer, roundNumber);
}

void SendAttackSuccessPacket(int attackSuccessPlayer, int roundNumber) {
    SendUnlessGameOver(Type::AttackSuccessPacket, kOrderPlaceholder, attackSuccessPlayer, roundNumber);
}

// The round comes first here, whereas the two attack messages put it last. All are ints, so the
// compiler would not notice a swap.
void SendKillPacket(int roundNumber, int killerPlayer, int destroyedPlayer) {
    SendUnlessGameOver(Type::KillPacket, kOrderPlaceholder, roundNumber, killerPlayer, destroyedPlayer);
}

// Also used by ClientSocketModule after a reconnection on the title screen, in place of
// SendReconnectionPacket.
void SendSignInPacket(std::string_view token) {
    Send(Type::SignInPacket, token, Zarn::Time::GetGoogleDateTime());
    Log::Info("Send SignIn Packet");
}

// The nickname stands between the token and the time, so this is not a sign-in frame with a field
// appended.
void SendSignUpPacket(std::string_view token, std::string_view nickName) {
    Send(Type::SignUpPacket, token, nickName, Zarn::Time::GetGoogleDateTime());
}

void SendDeleteUserPacket(std::string_view deleteUserNickname) {
    Send(Type::DeleteUserPacket, deleteUserNickname);
}

void SendRequestGameUserInfoInitPacket() {
    Send(Type::GameUserInfoInitPacket);
}

// SendAchievementCompletePacket uses the same message type but adds a text field after the number.
void SendAchivementCompletionPacket(int achId) {
    Send(Type::AchievementCompletionPacket, achId);
}

// SendAchivementProgressPacket sends the same type without the last field, needRoom.
void SendAchievementProgressPacket(int id, int playerNumber, bool needRoom) {
    Log::Info("SendAchievementProgressPacket {}, {}", id, playerNumber);
    Send(Type::AchievementProgressPacket, id, playerNumber, needRoom);
}

void SendBatteryTimeRequestPacket() {
    Send(Type::BatteryTimeRequestPacket);
}

// The time is sent as six separate ints, from year down to second, with no time zone.
void SendBatteryTimeRegisterPacket(int year, int month, int day, int hour, int minute, int second) {
    Send(Type::BatteryTimeRegisterPacket, year, month, day, hour, minute, second);
}

// BatteryPacket also travels the other way; on arrival it bypasses the ordering in
// CommunicationWaitQueue.
void SendBatteryPacket(int batteryVariation) {
    Send(Type::BatteryPacket, batteryVariation);
}

void SendShopPurchasePacket(EShopPurchase itemType, int itemID) {
    Send(Type::ShopPurchasePacket, itemType, itemID);
}

// The price comes before the count. Both are ints, so swapped arguments would compile and change
// the meaning.
void SendBatteryPurchasePacket(int neededGoldPrice, int purchasedBatteryCount) {
    Send(Type::BatteryPurchasePacket, neededGoldPrice, purchasedBatteryCount);
}

void SendAdsWatch() {
    Send(Type::AdsWatchPacket);
}

void SendRequestBenefit(EBenefitType type) {
    Send(Type::RequestBenefitPacket, type);
}

void SendRequestFriendAddPacket(std::string_view nickname) {
    Send(Type::RequestFriendAdd, nickname);
}

void SendConfirmFriendAddPacket(std::string_view nickname, int result) {
    Send(Type::ConfirmFriendAdd, nickname, result);
}

void SendDeleteFriendPacket(std::string_view nickname) {
    Send(Type::DeleteFriend, nickname);
}

void SendFriendRequestListPacket() {
    Send(Type::FriendRequestList);
}

void SendLoginFriendListPacket() {
    Send(Type::LoginFriendList);
}

void SendFriendListPacket() {
    Send(Type::FriendList);
}

void SendCreateWaitingRoomPacket(int characterNumber, int skinType) {
    Send(Type::CreateWaitingRoom, characterNumber, skinType);
}

void SendInviteMyWaitingRoomPacket(std::string_view nickname, int seatIdx) {
    Send(Type::InviteMyWaitingRoom, nickname, seatIdx);
}

// The result stands between the seat and the character. Its enum type keeps it from being mixed up
// with the ints around it.
void SendJoinWaitingRoomPacket(int roomid, int seatIdx, EJoinWaitingRoomResult result, int characterNumber,
                               int skinType) {
    Send(Type::JoinWaitingRoom, roomid, seatIdx, result, characterNumber, skinType);
}

void SendExitWaitingRoomPacket(int roomid, int seatIdx) {
    // The nickname is read from the player data, which must exist by then; the caller passes just
    // the room and the seat.
    Send(Type::ExitWaitingRoom, roomid, seatIdx, Zarn_PlayerData::instance->nickName);
}

void SendStartWaitingRoomPacket(int roomid) {
    Send(Type::StartWaitingRoom, roomid);
}

void SendReadyToWaitingRoom(int roomid, int seatIdx) {
    Log::Info("{} Send Room ID", roomid);
    Send(Type::ReadyToWaitingRoom, roomid, seatIdx);
}

// The token is a number here, while the sign-in and sign-up requests send theirs as text.
void SendSignInSuccessPacket(int userToken) {
    Send(Type::SignInSuccessPacket, userToken);
}

void SendSignInFailPacket(int userToken) {
    Send(Type::SignInFailPacket, userToken);
}

void SendSignUpFailNicknameSamePacket(int userNickname) {
    Send(Type::SignUpFailNicknameSamePacket, userNickname);
}

void SendBatteryShopInfoPacket() {
    Send(Type::BatteryShopInfoPacket);
}

void SendDailyAchievementInfoPacket(int info) {
    Send(Type::DailyAchievementInfoPacket, info);
}

void SendNormalAchievementInfoPacket(int info) {
    Send(Type::NormalAchievementInfoPacket, info);
}

// The second id is text and follows the numeric one; SendAchivementCompletionPacket sends the
// number alone under the same type.
void SendAchievementCompletePacket(int id, std::string_view aId) {
    Send(Type::AchievementCompletionPacket, id, aId);
}

void SendAchivementProgressPacket(int achId, int playerNumber) {
    Send(Type::AchievementProgressPacket, achId, playerNumber);
}

void SendUserDataForMovingLobbyPacket() {
    Send(Type::UserDataForMovingLobbyPacket);
}

void SendLevelInfoPacket() {
    Send(Type::LevelInfoPacket);
}

void SendItemPurchasePacket(int itemId) {
    Send(Type::ItemPurchasePacket, itemId);
}

// The number sent is a change in gold, while a GoldPacket from the server carries the new total.
void SendGoldPacket(int goldVariation) {
    Send(Type::GoldPacket, goldVariation);
}

void SendDiamondPacket(int diamondVariation) {
    Send(Type::DiamondPacket, diamondVariation);
}

}  // namespace PacketTransmission
