/*
 * Sells the products in the settings and pays achievement rewards. Each handler looks up the entry
 * that matches the frame, then tries the purchase or claim inside AccountStore::Change. Once that
 * has committed, it sends a confirmation if the attempt succeeded, and balances either way. An
 * entry that is not found takes the same path as a null pointer and counts as a refusal.
 */
#include "server/account/Shop.h"

#include <algorithm>

#include "server/account/AccountFrames.h"
#include "server/account/AccountStore.h"

namespace server {
namespace {

using enum EPacketType;

// The result points into the list, so it is valid only while the list lives and is not changed.
template <class T, class Test>
const T* FindIn(const std::vector<T>& list, Test isWanted) {
    const auto found = std::find_if(list.begin(), list.end(), isWanted);
    return found == list.end() ? nullptr : &*found;
}

bool Buy(Account& account, const Product& product) {
    // Ownership is tested first, so that an owned product is not paid for again. Payment comes
    // last, when nothing else can refuse the sale.
    if (account.items.contains(product.id) || !account.Pay(product.currency, product.price)) return false;
    switch (product.kind) {
        case EShopPurchase::Gold: account.Grant({.gold = product.count}); break;
        case EShopPurchase::Battery: account.Grant({.battery = product.count}); break;
        // Only these kinds are recorded as owned. Gold and batteries are not, so they can be
        // bought repeatedly.
        default: account.items.insert(product.id);
    }
    // Counted here, and not from the client's report, which anybody could repeat.
    if (product.kind == EShopPurchase::Skin) account.Count(Counter::BuySkin, 1);
    return true;
}

}  // namespace

Shop::Shop(Context& context) : context_(context) {
    context.router.On(ShopPurchasePacket, Access::OutsideMatch, this, &Shop::BuyProduct);
    context.router.On(BatteryPurchasePacket, Access::OutsideMatch, this, &Shop::BuyBatteries);
    context.router.On(AchievementCompletionPacket, Access::OutsideMatch, this, &Shop::ClaimReward);
}

void Shop::BuyProduct(Session& session, FrameReader& frame) {
    const auto kind = frame.Enum<EShopPurchase>();
    const int id = frame.Int();
    const Product* product = FindIn(context_.settings.products, [&](const Product& each) {
        // Id and kind must both match, so a product's id sent with another kind finds nothing.
        // Batteries are left to BuyBatteries.
        return each.id == id && each.kind == kind && kind != EShopPurchase::Battery;
    });
    bool isBought = false;
    const Account account =
        context_.accounts.Change(session.account, [&](Account& buyer) { isBought = product && Buy(buyer, *product); });
    if (isBought) session.Send(ShopPurchasePacket, kind, id);
    SendGoldAndDiamonds(session, account);
}

void Shop::BuyBatteries(Session& session, FrameReader& frame) {
    const int price = frame.Int();
    const int count = frame.Int();
    const Product* product = FindIn(context_.settings.products, [&](const Product& each) {
        // The frame carries no id, so price and count together pick the product. They must equal
        // an entry in the settings, and if two entries share both, the first is used.
        return each.kind == EShopPurchase::Battery && each.currency == EAssetsType::Gold && each.price == price &&
               each.count == count;
    });
    bool isBought = false;
    const Account account =
        context_.accounts.Change(session.account, [&](Account& buyer) { isBought = product && Buy(buyer, *product); });
    // The client applies the answer as a difference, so it must come before the totals.
    if (isBought) session.Send(BatteryPurchasePacket, price, count);
    SendBalances(session, account);
}

void Shop::ClaimReward(Session& session, FrameReader& frame) {
    const int id = frame.Int();
    const Achievement* achievement =
        FindIn(context_.settings.achievements, [id](const Achievement& each) { return each.id == id; });
    bool isPaid = false;
    // Claim runs on the account loaded in this transaction, so a repeated request sees what the
    // earlier one stored.
    const Account account = context_.accounts.Change(
        session.account, [&](Account& claimant) { isPaid = achievement && claimant.Claim(*achievement); });
    if (isPaid) session.Send(AchievementCompletionPacket, id, true);
    SendBalances(session, account);
}

}  // namespace server
