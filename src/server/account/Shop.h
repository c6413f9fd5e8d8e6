#pragma once

#include "server/core/Context.h"

namespace server {

// Purchases and achievement rewards. The client takes any answer for a success, so a refusal only sends the balances.
class Shop {
public:
    explicit Shop(Context& context);

private:
    void BuyProduct(Session& session, FrameReader& frame);
    void BuyBatteries(Session& session, FrameReader& frame);
    void ClaimReward(Session& session, FrameReader& frame);

    Context& context_;
};

}  // namespace server
