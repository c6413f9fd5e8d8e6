#pragma once

#include "server/account/Account.h"
#include "server/core/Context.h"

namespace server {

// The free batteries: recharging, rewarded ads and the package's daily benefit.
//
// The client runs the recharge countdown and reports what it thinks it has earned. The start time that it registers is
// not taken: the store notes the moment itself, so that a time in the past earns nothing.
class Batteries {
public:
    explicit Batteries(Context& context);

private:
    void SendChargeStart(Session& session);
    void TakeReport(Session& session, FrameReader& frame);
    void CreditRecharged(Account& account, int claimed) const;
    void RewardAd(Session& session);
    void GiveBenefit(Session& session, FrameReader& frame);

    Context& context_;
};

}  // namespace server
