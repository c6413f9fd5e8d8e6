/*
 * Turns settings and account data into the packets that tell a client about shops, achievements,
 * possessions and balances. SendStartUpData sends the full set, while SendLobbyData repeats only
 * progress, balances and the advertisement allowance. Most lists go through SendList, which writes
 * the number of entries before the entries themselves. Several packets carry bare values without
 * ids, so their meaning depends on the order of the settings, and the account is only read.
 */
#include "server/account/AccountFrames.h"

#include <algorithm>

#include "wire/ItemIds.h"

namespace server {
namespace {

using enum EPacketType;

// No achievement is rewarded with a skin.
constexpr int kNoSkin = 0;

// The list arrives by value, so filtering it does not touch the settings. The order of the
// remaining entries is kept, which the packets without ids rely on.
template <class T, class Test>
std::vector<T> Select(std::vector<T> all, Test isWanted) {
    std::erase_if(all, std::not_fn(isWanted));
    return all;
}

std::vector<Product> ProductsOf(const Settings& settings, EShopPurchase kind) {
    return Select(settings.products, [kind](const Product& product) { return product.kind == kind; });
}

std::vector<Achievement> AchievementsOf(const Settings& settings, bool isDaily) {
    return Select(settings.achievements, [isDaily](const Achievement& each) { return each.isDaily == isDaily; });
}

template <class List, class Write>
void SendList(const Session& session, EPacketType type, const List& list, Write write) {
    FrameWriter frame(type);
    frame.Add(static_cast<int>(list.size()));
    for (const auto& entry : list) write(frame, entry);
    session.Send(frame.Finish());
}

void SendPrices(const Settings& settings, const Session& session, EPacketType type, EShopPurchase kind) {
    SendList(session, type, ProductsOf(settings, kind), [kind](FrameWriter& frame, const Product& product) {
        frame.Add(product.id, product.currency, product.price);
        // Skins and emoticons are sent without a count, so an entry has three fields for them and
        // four for batteries and gold. The kind must therefore suit the packet type.
        if (kind == EShopPurchase::Battery || kind == EShopPurchase::Gold) frame.Add(product.count);
    });
}

// Names a single currency for a reward that may hold several: diamonds come before gold, and gold
// before batteries. A reward of 100 gold and 5 diamonds is reported as Diamond, and an empty one
// as Battery.
EAssetsType ChiefReward(const Amounts& reward) {
    if (reward.diamond > 0) return EAssetsType::Diamond;
    return reward.gold > 0 ? EAssetsType::Gold : EAssetsType::Battery;
}

void SendConditions(const Settings& settings, const Session& session, EPacketType type, bool isDaily) {
    SendList(session, type, AchievementsOf(settings, isDaily), [](FrameWriter& frame, const Achievement& each) {
        frame.Add(each.id, each.counter, each.condition, ChiefReward(each.reward));
        frame.Add(each.reward.gold, each.reward.diamond, each.reward.battery);
        // A lasting achievement takes eight fields and a daily one seven.
        if (!each.isDaily) frame.Add(kNoSkin);
    });
}

void SendProgress(const Settings& settings, const Session& session, const Account& account) {
    const std::vector<Achievement> dailies = AchievementsOf(settings, true);
    FrameWriter dailyProgress(UserDailyAchConditionStatePacket);
    // No count and no ids are written here. The values follow the order of the daily conditions
    // sent by SendConditions, so both have to filter the same settings.
    for (const Achievement& each : dailies) dailyProgress.Add(account.ProgressOf(each));
    session.Send(dailyProgress.Finish());

    FrameWriter counters(UserNormalAchConditionStatePacket);
    // Unlike the dailies, these are the raw lifetime counters in the order of Counter, one for
    // each counter and not one for each achievement.
    for (int value : account.counters.values) counters.Add(value);
    session.Send(counters.Finish());

    // Writes only a yes or no for each entry, which is matched to its achievement by position.
    const auto writeClaimed = [&](FrameWriter& frame, const Achievement& each) { frame.Add(account.HasClaimed(each)); };
    SendList(session, UserDailyAchSuccessPacket, dailies, writeClaimed);
    SendList(session, UserNormalAchSuccessPacket, AchievementsOf(settings, false), writeClaimed);
}

void SendSkins(const Session& session, const Account& account) {
    FrameWriter frame(UserSkinOwnPacket);
    // Written by hand because the count is a product: 3 robots with 4 skins each would announce 12
    // flags.
    frame.Add(static_cast<int>(ItemId::kFirstSkins.size()) * ItemId::kSkinsPerRobot);
    for (int first : ItemId::kFirstSkins) {
        // The skins of a robot have consecutive ids from its first one, and the flags follow robot
        // by robot.
        for (int skin = 0; skin < ItemId::kSkinsPerRobot; ++skin) frame.Add(account.items.contains(first + skin));
    }
    session.Send(frame.Finish());
}

void SendEmoticons(const Settings& settings, const Session& session, const Account& account) {
    SendList(session, EmoticonOwnPacket, ProductsOf(settings, EShopPurchase::Emoticon),
             [&](FrameWriter& frame, const Product& each) { frame.Add(each.id, account.items.contains(each.id)); });
}

void SendLevels(const Settings& settings, const Session& session) {
    int level = 0;
    // Levels have no number of their own in the settings. The counter is raised before it is
    // written, so the first entry becomes level 1.
    SendList(session, LevelInfoPacket, settings.levels, [&](FrameWriter& frame, int exp) { frame.Add(++level, exp); });
}

void SendAdAllowance(const Context& context, const Session& session, const Account& account) {
    const AdAllowance allowance = AdAllowanceOf(context, account);
    session.Send(AdsCheckPacket, allowance.waitSeconds, allowance.viewsLeft);
}

}  // namespace

void SendStartUpData(const Context& context, const Session& session, const Account& account) {
    const Settings& settings = context.settings;
    SendPrices(settings, session, BatteryShopInfoPacket, EShopPurchase::Battery);
    SendPrices(settings, session, SkinShopInfoPacket, EShopPurchase::Skin);
    SendPrices(settings, session, GoldShopInfoPacket, EShopPurchase::Gold);
    SendPrices(settings, session, EmoticonShopInfoPacket, EShopPurchase::Emoticon);
    SendConditions(settings, session, DailyAchievementInfoPacket, true);
    SendConditions(settings, session, NormalAchievementInfoPacket, false);
    SendSkins(session, account);
    SendProgress(settings, session, account);
    SendEmoticons(settings, session, account);
    // This comes from the settings and not from the account, so it is the same for each player.
    session.Send(PowerOwnPacket, settings.batteries.hasPackage);
    session.Send(UserGetBenefitPacket, account.today.hasTakenBenefit);
    SendLevels(settings, session);
    SendAdAllowance(context, session, account);
}

void SendLobbyData(const Context& context, const Session& session, const Account& account) {
    SendProgress(context.settings, session, account);
    SendBalances(session, account);
    SendAdAllowance(context, session, account);
}

void SendGoldAndDiamonds(const Session& session, const Account& account) {
    session.Send(GoldPacket, account.balance.gold);
    session.Send(DiamondPacket, account.balance.diamond);
}

void SendBatteries(const Session& session, const Account& account) {
    session.Send(BatteryPacket, account.balance.battery);
}

void SendBalances(const Session& session, const Account& account) {
    SendGoldAndDiamonds(session, account);
    SendBatteries(session, account);
}

AdAllowance AdAllowanceOf(const Context& context, const Account& account) {
    const Settings::Batteries& rules = context.settings.batteries;
    const std::int64_t wait = account.nextAdTime - context.clock.CalendarSeconds();
    // A time already past gives 0, and the upper bound keeps the wait within the configured one.
    // The clamp works in 64 bits, so the cast to int comes only after the value has been limited.
    // With 5 views a day and 7 watched, the remainder is 0 and not -2.
    return {static_cast<int>(std::clamp<std::int64_t>(wait, 0, rules.adWaitSeconds)),
            std::max(rules.adsPerDay - account.today.adsWatched, 0)};
}

}  // namespace server
