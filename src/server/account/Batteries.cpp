/*
 * Answers the messages about free and spent batteries. Those that change the account decide inside
 * AccountStore::Change, on the freshly loaded account, and then answer from the account it
 * returns, so the client is told what was stored. Recharging depends on chargeStart, which
 * AccountStore::Save sets when there is room and clears when the count is full, while
 * CreditRecharged only moves it forward.
 */
#include "server/account/Batteries.h"

#include <algorithm>
#include <utility>

#include "server/account/AccountFrames.h"
#include "server/account/AccountStore.h"

namespace server {
namespace {

using enum EPacketType;

// The client's countdown may run out this much before ours: both clocks are read in whole seconds.
constexpr int kGraceSeconds = 3;
constexpr int kBenefitGiven = 0;
constexpr int kBenefitRefused = 1;

}  // namespace

Batteries::Batteries(Context& context) : context_(context) {
    context.router.On(BatteryTimeRequestPacket, Access::SignedIn, this, &Batteries::SendChargeStart);
    context.router.On(BatteryPacket, Access::SignedIn, this, &Batteries::TakeReport);
    context.router.On(AdsWatchPacket, Access::OutsideMatch, this, &Batteries::RewardAd);
    context.router.On(RequestBenefitPacket, Access::OutsideMatch, this, &Batteries::GiveBenefit);
}

void Batteries::SendChargeStart(Session& session) {
    const Account account = context_.accounts.Load(session.account);
    // Zero means that nothing is charging. It goes out as a default DateTime, without the offset,
    // which would turn it into a real time.
    const bool isCharging = account.chargeStart != 0;
    session.Send(BatteryTimeResponsePacket,
                 isCharging ? DateTime::FromSeconds(account.chargeStart + account.clockOffset) : DateTime{});
}

void Batteries::TakeReport(Session& session, FrameReader& frame) {
    const int change = frame.Int();
    // A set flag lets one negative report pass without payment and is cleared by it. A positive
    // report leaves the flag alone, because the exchange is then not reached.
    const bool isSpent = change < 0 && !std::exchange(session.owesBatteryReport, false);
    SendBatteries(session, context_.accounts.Change(session.account, [&](Account& account) {
        // The size of the report is ignored: -3 also costs one battery.
        if (isSpent) account.Pay(EAssetsType::Battery, 1);
        if (change > 0) CreditRecharged(account, change);
    }));
}

// Credits the least of what is claimed, what the time has earned and what there is room for. With
// 600 seconds a charge, a start of 1000 and a clock at 2198, earned is 1201 / 600 = 2. If both are
// claimed and fit, the start moves to 2200, so the grace is not gained twice.
void Batteries::CreditRecharged(Account& account, int claimed) const {
    const Settings::Batteries& rules = context_.settings.batteries;
    if (account.chargeStart == 0) return;
    // The cap matters for very short charges: at 3 seconds each, a full grace of 3 would earn a
    // battery at once.
    const int grace = std::min(kGraceSeconds, rules.chargeSeconds / 2);
    const std::int64_t earned = (context_.clock.CalendarSeconds() + grace - account.chargeStart) / rules.chargeSeconds;
    const std::int64_t credited = std::min<std::int64_t>({claimed, earned, rules.full - account.balance.battery});
    if (credited <= 0) return;
    account.Grant({.battery = static_cast<int>(credited)});
    // Moving by whole charges, not to the present, keeps the part of a charge already waited for
    // and any charge not yet claimed.
    account.chargeStart += credited * rules.chargeSeconds;
}

void Batteries::RewardAd(Session& session) {
    StateAdsWatch state = StateAdsWatch::Success;
    const Account account = context_.accounts.Change(session.account, [&](Account& viewer) {
        const AdAllowance before = AdAllowanceOf(context_, viewer);
        // Tested before the wait, so a viewer with no views left gets FailNotCount even while a
        // wait is running.
        if (before.viewsLeft == 0) {
            state = StateAdsWatch::FailNotCount;
        } else if (before.waitSeconds > 0) {
            state = StateAdsWatch::FailNotTime;
        } else {
            ++viewer.today.adsWatched;
            viewer.nextAdTime = context_.clock.CalendarSeconds() + context_.settings.batteries.adWaitSeconds;
            viewer.Grant({.battery = 1});
        }
    });
    // Worked out again from the stored account, so that the answer includes the view just counted.
    const AdAllowance allowance = AdAllowanceOf(context_, account);
    session.Send(AdsWatchPacket, state, allowance.waitSeconds, allowance.viewsLeft);
    SendBatteries(session, account);
}

void Batteries::GiveBenefit(Session& session, FrameReader& frame) {
    const auto type = frame.Enum(EBenefitType::Pack1Battery, EBenefitType::Pack1Battery);
    const Settings::Batteries& rules = context_.settings.batteries;
    bool isGiven = false;
    const Account account = context_.accounts.Change(session.account, [&](Account& owner) {
        // The exchange returns the old flag: false on the day's first request, which is granted,
        // and true after that. Without the package the flag is not touched. Load clears it on a
        // new day.
        isGiven = rules.hasPackage && !std::exchange(owner.today.hasTakenBenefit, true);
        if (isGiven) owner.Grant({.battery = rules.packageBenefit});
    });
    session.Send(ResultBenefitPacket, type, isGiven ? kBenefitGiven : kBenefitRefused);
    SendBatteries(session, account);
}

}  // namespace server
