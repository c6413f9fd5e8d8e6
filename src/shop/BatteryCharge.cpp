/*
 * Keeps a battery countdown that takes its start from two places. Init asks the server for the
 * last start time while batteries are missing, and isRequestTime holds OnUpdate back until
 * OnLoadedLastTimerStartTime has credited the elapsed periods and started the timer on the
 * remainder. From then on OnUpdate steps the same timer frame by frame. The static isCharging
 * mirrors the timer's started flag and decides whether RegisterTime sends anything.
 */
#include "shop/BatteryCharge.h"

#include "engine/content/Description.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/options/WebTime.h"
#include "network/PacketTransmission.h"
#include "shop/CountdownText.h"

namespace {

int MissingBatteries() {
    return BatteryCharge::maxBatteryCount - Zarn_PlayerData::instance->batteryCount;
}

}  // namespace

void BatteryCharge::BatteryChargeTimer::Reset() {
    Seconds = 0;
    // This also lowers the static isCharging, so RegisterTime may send a new start after a reset.
    SetIsStartTimer(false);
}

void BatteryCharge::BatteryChargeTimer::StartTimer(double seconds) {
    Log::Info("StartTimer seconds:{0}", seconds);
    Seconds = seconds;
    SetIsStartTimer(true);
}

std::string BatteryCharge::BatteryChargeTimer::ToString() const {
    return CountdownText(Seconds);
}

REGISTER_TYPE(BatteryCharge, Component);
void BatteryCharge::Describe(Description<BatteryCharge>& type) {
    type.Field("delayPerChargeBattey", &BatteryCharge::delayPerChargeBattey);
}

Ref<BatteryCharge> BatteryCharge::Instance() {
    if (!instance) instance = Scenes::FindFirst<BatteryCharge>();
    return instance;
}

void BatteryCharge::RegisterTime() {
    RegisterTime(Zarn::Time::GetGoogleDateTime());
}

void BatteryCharge::RegisterTime(const DateTime& time) {
    if (isCharging) return Log::Info("Don't registertime because timer is already running");
    PacketTransmission::SendBatteryTimeRegisterPacket(time.year, time.month, time.day, time.hour, time.minute,
                                                      time.second);
}

void BatteryCharge::Init() {
    if (MissingBatteries() > 0) SendBatteryTimeRequestPacket();
}

void BatteryCharge::SendBatteryTimeRequestPacket() {
    isRequestTime = true;
    PacketTransmission::SendBatteryTimeRequestPacket();
}

void BatteryCharge::OnLoadedLastTimerStartTime() {
    isLoadedLastTimerStartTime = true;
    AddBatteryAndStartTimer();
    // The flag falls even when the catch-up returned early for want of a usable date. OnUpdate
    // then begins a full period by itself.
    isRequestTime = false;
}

void BatteryCharge::AddBatteryAndStartTimer() {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    if (!player->lastDateTime.IsSet() || !player->lastDateTime.IsValid()) return;
    lastTimerStartTime = player->lastDateTime;

    const DateTime now = Zarn::Time::GetGoogleDateTime();
    Log::Warning("Now: {}, TimerStartTIme: {}", now.ToString(), lastTimerStartTime.ToString());
    // A start time ahead of the clock counts as no time passed, which keeps both the batteries and
    // the remainder from going wrong.
    const std::int64_t elapsed = std::max<std::int64_t>(now.SecondsSince(lastTimerStartTime), 0);
    // With a period of 40, 95 seconds and 3 missing batteries, this earns 2, and 40 - 15 = 25
    // seconds remain.
    const auto earned = static_cast<int>(std::min<std::int64_t>(elapsed / delayPerChargeBattey, MissingBatteries()));
    const auto remain = static_cast<int>(delayPerChargeBattey - elapsed % delayPerChargeBattey);
    Log::Info("delayPerChargeBattery:{0}, timeSpanTotalSeconds:{1}, remainSecond:{2}", delayPerChargeBattey, elapsed,
              remain);

    player->AddBattery(earned);
    Log::Warning("Battery count:{0}", earned);
    Log::Warning("Remain second {0}", remain);
    if (MissingBatteries() <= 0) return RegisterTime(now);
    timer.StartTimer(remain, now);
    Log::Warning("Time: {}", timer.ToString());
}

void BatteryCharge::OnUpdate() {
    if (isRequestTime || MissingBatteries() <= 0) return;
    // An unstarted timer at zero is not done: it falls through to the last branch and begins a
    // full period.
    if (timer.IsDone()) {
        Zarn_PlayerData::instance->OnChargedBattery();
    } else if (timer.Seconds > 0) {
        timer.Play();
    } else {
        timer.StartTimer(delayPerChargeBattey);
    }
}
