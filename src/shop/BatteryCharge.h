// Recharges the batteries, one per period, up to the maximum. The countdown runs on game frames while the lobby is
// open; the time spent anywhere else is caught up from a start time that the server keeps.
#pragma once

#include <string>

#include "foundation/Common.h"
#include "wire/DateTime.h"

class BatteryCharge : public Component {
public:
    class BatteryChargeTimer {
    public:
        // Left in this period. A float would lose seconds over a period's frames, and the server checks the time.
        double Seconds = 0;

        bool IsStartTimer() const { return isStartTimer_; }
        bool IsRun() const { return isStartTimer_; }
        bool IsDone() const { return isStartTimer_ && Seconds <= 0; }
        void Play() { Seconds -= Time::kStep; }
        void Reset();
        void StartTimer(double seconds);
        // The start is the server's to keep; the countdown needs only what is left of the period.
        void StartTimer(double seconds, const DateTime& /*start*/) { StartTimer(seconds); }
        void SetTime(double seconds) { Seconds = seconds; }
        std::string ToString() const;

    private:
        void SetIsStartTimer(bool isStarted) { isCharging = isStartTimer_ = isStarted; }

        bool isStartTimer_ = false;
    };

    static constexpr int maxBatteryCount = 5;
    // Outlasts the lobby, so that a match knows whether a period was under way.
    static inline bool isCharging = false;

    static void Describe(Description<BatteryCharge>& type);
    // Empty outside the lobby.
    static Ref<BatteryCharge> Instance();
    // Tells the server when a period began, unless one is under way.
    static void RegisterTime();
    static void RegisterTime(const DateTime& time);

    BatteryChargeTimer timer;
    // The period, in seconds.
    int delayPerChargeBattey = 40;
    // The countdown stands still until the server's start time has come.
    bool isRequestTime = false;
    bool isLoadedLastTimerStartTime = false;
    // The start that the last catch-up counted from; for the log.
    DateTime lastTimerStartTime;

    void Init();
    void SendBatteryTimeRequestPacket();
    void OnLoadedLastTimerStartTime();
    // Adds what has been earned since Zarn_PlayerData::lastDateTime, and counts down the rest of the current period.
    void AddBatteryAndStartTimer();

private:
    void OnWake() override { timer.Reset(); }
    void OnUpdate() override;

    static inline Ref<BatteryCharge> instance;
};
