// The IDs by which the data tables, the server's lists and the account name the same things.
#pragma once

#include <array>

namespace ItemId {

// Stands for an item that needs no ownership.
constexpr int kFree = -1;

constexpr int kFirstDailyAchievement = 1000001;
constexpr int kDailyAchievementCount = 5;
constexpr int kFirstNormalAchievement = 2000001;
constexpr int kNormalAchievementCount = 33;

constexpr int kFirstBattery = 3000001;
constexpr int kFirstDiamond = 4000001;
constexpr int kFirstFrameDecoration = 6000001;
constexpr int kFirstGold = 7000001;

// In the order of RobotType.
constexpr std::array<int, 4> kFirstSkins = {5000001, 5000011, 5000021, 5000031};
constexpr int kSkinsPerRobot = 5;

constexpr int kBatteryPackage = 8000001;
constexpr int kEmoticonPackage = 8000002;
// One package per robot, in the order of RobotType.
constexpr int kFirstSkinPackage = 8000003;
constexpr int kLastPackage = 8000006;

constexpr int kFirstEmoticon = 9000001;

}  // namespace ItemId

// The battery products that the shop's table lists. The last is paid for by watching an ad rather than in a currency.
enum class BatteryIDType { Battery1 = ItemId::kFirstBattery, Battery2, Battery3, Battery4, Battery5, AdBattery };
