// The player data's batteries, gold and diamonds, and the labels that show them.
#include "foundation/data/Zarn_PlayerData.h"

#include "foundation/managers/Managers.h"
#include "frontend/lobby/LobbyScene_AssetUI.h"
#include "network/PacketTransmission.h"
#include "shop/BatteryCharge.h"
#include "shop/ShopScene_UI.h"

namespace {

// Its absence is no error: the result scene adds gold, and has no asset bar.
Ref<LobbyScene_AssetUI> FindAssetBar() {
    const auto bar = Scenes::FindFirst<LobbyScene_AssetUI>(Inactive::Include);
    if (!bar) Log::Info("Not Find asset UI");
    return bar;
}

// `write` takes the lobby's asset bar or the shop's screen. A balance can arrive before either has loaded; each
// reads the player data when it does.
template <class Write>
void WriteSceneLabel(Write write) {
    const Define::Scene scene = Managers::Scene().CurrentSceneType();
    if (scene == Define::Scene::Lobby) {
        if (const auto bar = FindAssetBar()) write(*bar);
    } else if (scene == Define::Scene::Shop) {
        if (const auto shop = Managers::UI().GetSceneUI<ShopScene_UI>()) return write(*shop);
        Log::Info("Null Reference ShopScene_UI");
    }
}

}  // namespace

void Zarn_PlayerData::OnPlayGame() {
    --batteryCount;
    PacketTransmission::SendBatteryPacket(-1);
    if (batteryCount < BatteryCharge::maxBatteryCount) BatteryCharge::RegisterTime();
}

void Zarn_PlayerData::AddBattery(int count) {
    if (count < 0) return;
    if (const Ref<BatteryCharge> charger = BatteryCharge::Instance()) charger->timer.Reset();
    batteryCount += count;
    PacketTransmission::SendBatteryPacket(count);
}

void Zarn_PlayerData::AddGold(int count) {
    if (count >= 0) UsedGold(-count);
}

void Zarn_PlayerData::UsedGold(int count) {
    goldCount = std::max(0, goldCount - count);
    if (const auto bar = FindAssetBar()) bar->SetGoldCountLabel(goldCount);
}

void Zarn_PlayerData::AddDiamond(int count) {
    if (count >= 0) UsedDiamond(-count);
}

void Zarn_PlayerData::UsedDiamond(int count) {
    diamondCount = std::max(0, diamondCount - count);
    if (const auto bar = FindAssetBar()) bar->SetDiamondCountLabel(diamondCount);
}

void Zarn_PlayerData::RenewGoldText(int count) {
    WriteSceneLabel([count](auto& screen) { screen.SetGoldCountLabel(count); });
}

void Zarn_PlayerData::RenewBatteryText(int count) {
    WriteSceneLabel([count](auto& screen) { screen.SetBatteryCountLabel(count); });
}

void Zarn_PlayerData::RenewDiamondText(int count) {
    WriteSceneLabel([count](auto& screen) { screen.SetDiamondCountLabel(count); });
}
