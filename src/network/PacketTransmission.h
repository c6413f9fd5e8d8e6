// One sender for each of the client's messages. Each sends at once and reports no failure; a frame that cannot be
// built is refused with a log line.
#pragma once

#include <string_view>
#include <vector>

#include "wire/GameTypes.h"

struct Zarn_RobotBehavior;
struct PlayerData;
struct RobotData;
struct TileData;

namespace PacketTransmission {

// The connection.
void SendDisConnectedPacket();
// Only while a match controller exists.
void SendInternetConnectionCheckPacket();
void SendReconnectionPacket(std::string_view token);

// The match. These go out in every phase.
void SendMatchingRequestPacket(int characterNumber, int skinType);
void SendUseEmoticon(int playerNum, int emoticonID);
// With the round's four values alone: tells the server that this client listens again.
void SendTotalTurnOverPacket();

// The match. These are held back once the game is over.
void SendCancelSearchingEnemyPlayerPacket();
void SendPlayerExitPacket();
void SendFieldReadyCompletionPacket(Card cardType);
void SendCharacterPositionPacket(int playerNumber, int xPos, int yPos);
void SendCharacterPositionCompletionPacket();
void SendBehaviorOrderPacket(int playerNumber, const Zarn_RobotBehavior& behaviour);
void SendBehaviorOrderCompletionPacket();
// Not in an endless game.
void SendVictoryPointPacket(int playerNumber, int vp);
void SendSimulationCompletionPacket();
void SendModuleActivePacket(int playerNumber, int slotNumber);
void SendModuleUnActivePacket(int playerNumber, int slotNumber);
// Takes exactly four players.
void SendTotalTurnOverPacket(const std::vector<TileData>& newStateTileDatas, const std::vector<RobotData>& robotDatas,
                             const std::vector<PlayerData>& playerDatas);
void SendMobileActivePacket(int playerNumber);
// Always clears CommunicationInfo::IsMobileActive.
void SendMobileUnActivePacket(int playerNumber);
void SendAttackPacket(int attackPlayer, int roundNumber);
void SendAttackSuccessPacket(int attackSuccessPlayer, int roundNumber);
void SendKillPacket(int roundNumber, int killerPlayer, int destroyedPlayer);

// The account and its achievements.
void SendSignInPacket(std::string_view token);
void SendSignUpPacket(std::string_view token, std::string_view nickName);
void SendDeleteUserPacket(std::string_view deleteUserNickname);
void SendRequestGameUserInfoInitPacket();
// Claims the reward.
void SendAchivementCompletionPacket(int achId);
void SendAchievementProgressPacket(int id, int playerNumber, bool needRoom);

// Currencies, shop, ads and benefits. A variation is a signed change.
void SendBatteryTimeRequestPacket();
void SendBatteryTimeRegisterPacket(int year, int month, int day, int hour, int minute, int second);
void SendBatteryPacket(int batteryVariation);
void SendShopPurchasePacket(EShopPurchase itemType, int itemID);
void SendBatteryPurchasePacket(int neededGoldPrice, int purchasedBatteryCount);
void SendAdsWatch();
void SendRequestBenefit(EBenefitType type);

// Friends and custom rooms.
void SendRequestFriendAddPacket(std::string_view nickname);
// 1 accepts and 2 refuses.
void SendConfirmFriendAddPacket(std::string_view nickname, int result);
void SendDeleteFriendPacket(std::string_view nickname);
void SendFriendRequestListPacket();
void SendLoginFriendListPacket();
void SendFriendListPacket();
void SendCreateWaitingRoomPacket(int characterNumber, int skinType);
void SendInviteMyWaitingRoomPacket(std::string_view nickname, int seatIdx);
void SendJoinWaitingRoomPacket(int roomid, int seatIdx, EJoinWaitingRoomResult result, int characterNumber,
                               int skinType);
void SendExitWaitingRoomPacket(int roomid, int seatIdx);
void SendStartWaitingRoomPacket(int roomid);
void SendReadyToWaitingRoom(int roomid, int seatIdx);

// Part of the protocol, but no screen sends these.
void SendSignInSuccessPacket(int userToken);
void SendSignInFailPacket(int userToken);
void SendSignUpFailNicknameSamePacket(int userNickname);
void SendBatteryShopInfoPacket();
void SendDailyAchievementInfoPacket(int info);
void SendNormalAchievementInfoPacket(int info);
void SendAchievementCompletePacket(int id, std::string_view aId);
void SendAchivementProgressPacket(int achId, int playerNumber);
void SendUserDataForMovingLobbyPacket();
void SendLevelInfoPacket();
void SendItemPurchasePacket(int itemId);
void SendGoldPacket(int goldVariation);
void SendDiamondPacket(int diamondVariation);

}  // namespace PacketTransmission
