/*
 * Plays one long visit to the shop and checks after each step that the client, its screen and the
 * server's database hold the same balance. Run derives a temporary lobby and the server's settings
 * from the same constants, then PlayParty hands a guest to ShopVisit. The visit carries balance_
 * along: a step acts on the screen, and Expect compares the agreed balance with the last one plus
 * the step's change. The steps therefore depend on their order, and a new one has to leave
 * balance_ up to date. What the guest counted ends as one line of JSON.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/startup/Startup.h"
#include "autoplay/Command.h"
#include "autoplay/party/Party.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "game/ShopWalk.h"
#include "server/account/Database.h"
#include "shop/BatteryCharge.h"

namespace {

// Short, since the recharge goes by the calendar, which only waiting moves. The lobby and the server must agree.
constexpr int kChargeSeconds = 3;
// Room for one to recharge, even if the lobby has had time to charge one before the shop.
constexpr int kStartingBatteries = 0;
constexpr int kPackageBenefit = 5;

// One line of the shopping list. A null robotTab skips the second tap, and an item of 0 skips the
// checks of ownership, as for batteries and gold.
struct Purchase {
    const char* tab;
    // The robot whose products the cell is among, for a skin or an emoticon.
    const char* robotTab;
    const char* cell;
    Balance change;
    // For a skin or an emoticon.
    int item;
};

// Bought in this order from one balance. Gold runs -75, +145, -55 against the start and diamonds
// end at -50, so a new account needs at least 75 gold and 50 diamonds. The Divezo skin stays last,
// since BeRefused names no tab and looks for its cell where this purchase has left the screen.
constexpr std::array kPurchases{
    Purchase{"Battery_Btn", nullptr, "Twin Pack", {.gold = -75, .batteries = 2}, 0},
    Purchase{"Gold_Btn", nullptr, "Stack of Gold", {.gold = 220, .diamonds = -10}, 0},
    Purchase{"Emoticon_Btn", "EmoRorevTap", "Anger", {.gold = -200}, 9000211},
    Purchase{"Skin_Btn", "SkinDivezoTap", "Divezo Military", {.diamonds = -40}, 5000033},
};
// Dearer than the diamonds that the purchases leave.
constexpr int kUnaffordableSkin = 5000035;
// Names the same skin as the id above: the cell is what gets tapped, the id is what the database
// is asked for.
constexpr const char* kUnaffordableCell = "Divezo Rusty";

Balance Plus(const Balance& balance, const Balance& change) {
    return {balance.gold + change.gold, balance.diamonds + change.diamonds, balance.batteries + change.batteries};
}

// A newcomer who spends the starting balance in the shop, watches an ad, comes back after the batteries have
// recharged, and once more when the server gives the battery package to all. After each step the client, its screen
// and the server's database hold the same balances.
class ShopVisit {
public:
    explicit ShopVisit(Guest& guest) : guest_(guest) {}

    // Entering comes first because Agree supplies the balance that the first purchase is added to.
    // The ad has to be watched before the benefit is taken, since an owner of the package is
    // offered none.
    void Play() {
        ToLobby();
        Shop().Enter();
        balance_ = Agree("entering the shop");
        guest_.Game().Screenshot("batteries");
        for (const Purchase& purchase : kPurchases) Buy(purchase);
        BeRefused();
        WatchAnAd();
        ComeBackRecharged();
        TakeTheBenefit();
    }

private:
    ShopWalk Shop() {
        ShopWalk shop(guest_.Game().hand, guest_.Menus());
        shop.onScreen = [this](std::string_view name) { guest_.Game().Screenshot(name); };
        return shop;
    }

    void ToLobby() {
        guest_.Menus().onScreen = [this](std::string_view name) { guest_.Game().Screenshot(name); };
        guest_.Menus().ToLobby(guest_.nickname);
    }

    void ComeBack() {
        guest_.Restart();
        ToLobby();
    }

    // Returns the server's balance, once everything asked has been answered.
    Balance Agree(std::string_view after) {
        ShopWalk shop = Shop();
        // Without this wait a request still under way could have changed one side and not yet the
        // other.
        guest_.Menus().AwaitAnswers();
        server::Database database(guest_.serverDatabase);
        const Balance stored = ShopWalk::Stored(database, guest_.nickname);
        const Balance held = ShopWalk::Held();
        const Balance shown = shop.Shown();
        Ensure(held == stored && shown == stored,
               fmt::format("after {} the server has {}, the client {} and the screen {}", after, stored.ToString(),
                           held.ToString(), shown.ToString()));
        return stored;
    }

    void Expect(std::string_view after, const Balance& expected) {
        const Balance stored = Agree(after);
        Ensure(stored == expected,
               fmt::format("after {} the balance is {}, not {}", after, stored.ToString(), expected.ToString()));
        balance_ = stored;
    }

    bool OwnsOnServer(int item) {
        server::Database database(guest_.serverDatabase);
        return ShopWalk::StoredOwns(database, guest_.nickname, item);
    }

    void Buy(const Purchase& purchase) {
        Shop().OpenTab(purchase.tab);
        if (purchase.robotTab) guest_.Game().hand.Tap(purchase.robotTab);
        Shop().Buy(purchase.cell);
        Expect(fmt::format("buying {}", purchase.cell), Plus(balance_, purchase.change));
        if (purchase.item != 0) {
            const std::string cell = purchase.cell;
            Ensure(Hand::Sees(cell + "/Owned") && !Hand::Sees(cell + "/Buy_Btn"), cell + " is not shown as owned");
            Ensure(OwnsOnServer(purchase.item), fmt::format("the server has not stored {}", cell));
        }
        guest_.Count("purchases");
    }

    void BeRefused() {
        Shop().FailToBuy(kUnaffordableCell);
        // The expected balance is the old one unchanged, and the button must still be there, as an
        // owned cell would have lost it.
        Expect("a refusal", balance_);
        Ensure(Hand::CanTap(fmt::format("{}/Buy_Btn", kUnaffordableCell)) && !OwnsOnServer(kUnaffordableSkin),
               "a refused skin has been given");
        guest_.Count("refusals");
    }

    void WatchAnAd() {
        ShopWalk shop = Shop();
        shop.OpenTab("Battery_Btn");
        const std::string offer = shop.StartAd();
        // Both places take the same number, so with a limit of 5 the label must read "5 / 5": no
        // ad has been used.
        Ensure(offer == fmt::format("{0} / {0}", Zarn_PlayerData::maxAdViewCount),
               fmt::format("a new account has {} ads left", offer));
        // Has to be looked at between StartAd and WatchToTheEnd, while the ad is still running.
        Ensure(Hand::Sees("BlockPanel"), "the shop can be touched while the ad plays");
        shop.WatchToTheEnd();
        Expect("the ad", Plus(balance_, {.batteries = 1}));
        Ensure(!Hand::Sees("BlockPanel") && Hand::CanTap("Gold_Btn"), "the shop is still blocked after the ad");
        Ensure(!Hand::CanTap("Sponsored Cell/Buy_Btn"), "the next ad is offered at once");
        guest_.Count("ads");
    }

    // The player quits in the shop, and is away until every missing battery is due.
    void ComeBackRecharged() {
        const int missing = BatteryCharge::maxBatteryCount - balance_.batteries;
        Ensure(missing > 0, "the batteries are full, so none can recharge");
        server::Database database(guest_.serverDatabase);
        server::Statement row = database.Query("SELECT charge_start FROM accounts WHERE nickname = ?", guest_.nickname);
        // A missing row gives 0 too, so it fails the same check as a recharge that has not begun.
        const std::int64_t chargeStart = row.Step() ? row.Int64() : 0;
        Ensure(chargeStart > 0, "the server is not recharging");
        // A second more, since both ends count whole seconds.
        const std::time_t due = chargeStart + missing * kChargeSeconds + 1;
        // With two batteries missing this is 2 * 3 + 1 = 7 seconds after the stored start. The
        // sleep ends at once if that moment has passed.
        std::this_thread::sleep_until(std::chrono::system_clock::from_time_t(due));

        ComeBack();
        guest_.Menus().Await("the recharge", [] {
            const Ref<BatteryCharge> charger = BatteryCharge::Instance();
            return charger && charger->isLoadedLastTimerStartTime;
        });
        // The label changes when the server has confirmed.
        guest_.Menus().AwaitAnswers();
        guest_.Game().Screenshot("recharged");
        Shop().Enter();
        Expect("the recharge", Plus(balance_, {.batteries = missing}));
        for (int battery = 0; battery < missing; ++battery) guest_.Count("recharged");
        Shop().Leave();
    }

    // The server is started again with the package for everybody.
    void TakeTheBenefit() {
        guest_.KillServer(0, {"batteries.hasPackage=true"});
        ComeBack();
        Shop().TakeBenefit();
        // The recharge has just filled the batteries, so this expects the five on top of the
        // maximum.
        Expect("the benefit", Plus(balance_, {.batteries = kPackageBenefit}));
        guest_.Count("benefits");

        Shop().Enter();
        Ensure(!Hand::CanTap("Sponsored Cell/Buy_Btn"), "an owner of the package is offered ads");
        Expect("entering the shop again", balance_);
        Shop().Leave();
        // Gives a second popup time to open, without which its absence would prove nothing.
        guest_.Game().Wait(1);
        Ensure(!Hand::Sees("BenefitAlarm_Popup"), "the benefit is offered again");
    }

    Guest& guest_;
    Balance balance_;
};

// A content root that the game's own go before: a lobby with its recharge period changed.
class LobbyWithPeriod {
public:
    explicit LobbyWithPeriod(int seconds) {
        namespace fs = std::filesystem;
        folder_ = fs::temp_directory_path() / "zarn-shop-XXXXXX";
        // mkdtemp writes the chosen name over the six X's, so folder_ holds the real path only
        // from here on.
        if (!mkdtemp(folder_.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");

        const std::vector<std::string> roots = Startup::ContentRoots();
        // Searched from the end, where Run also appends this folder: the latest root that has the
        // scene is the one to copy.
        const auto has = std::ranges::find_if(
            roots.rbegin(), roots.rend(), [](const std::string& root) { return fs::exists(fs::path(root) / kScene); });
        if (has == roots.rend()) throw std::runtime_error(fmt::format("no content root has {}", kScene));
        nlohmann::ordered_json scene = nlohmann::ordered_json::parse(std::ifstream(fs::path(*has) / kScene));
        int changed = 0;
        for (nlohmann::ordered_json& child : scene.at("children")) {
            if (!child.contains("components") || !child["components"].contains("BatteryCharge")) continue;
            // The assignment would also create a key that is not there, so the spelling has to be
            // the one the lobby reads.
            child["components"]["BatteryCharge"]["delayPerChargeBattey"] = seconds;
            ++changed;
        }
        // With none changed the client would keep its own period and disagree with the server.
        if (changed != 1) throw std::runtime_error(fmt::format("{} has {} battery chargers", kScene, changed));
        fs::create_directories(fs::path(folder_) / "scenes");
        std::ofstream(fs::path(folder_) / kScene) << scene.dump(4);
    }
    ~LobbyWithPeriod() { std::filesystem::remove_all(folder_); }
    LobbyWithPeriod(const LobbyWithPeriod&) = delete;
    LobbyWithPeriod& operator=(const LobbyWithPeriod&) = delete;

    const std::string& Folder() const { return folder_; }

private:
    // The same path under every root, which lets the changed scene stand in for the game's.
    static constexpr const char* kScene = "scenes/Lobby.json";

    std::string folder_;
};

class ShopCommand : public Command {
public:
    void AddFlags(CLI::App& app) override {
        app.add_option("--seed", options_.seed, "Decides the server's draws and how the turns fall");
        options_.client.AddFlags(app);
    }

    int Run() override {
        // Has to outlive PlayParty, as its destructor deletes the folder the client loads from.
        const LobbyWithPeriod lobby(kChargeSeconds);
        options_.client.engine.contentRoots = Startup::ContentRoots();
        options_.client.engine.contentRoots.push_back(lobby.Folder());
        options_.serverSettings = {
            fmt::format("batteries.chargeSeconds={}", kChargeSeconds),
            fmt::format("batteries.packageBenefit={}", kPackageBenefit),
            fmt::format("newAccount.battery={}", kStartingBatteries),
        };
        const PartyResult result = PlayParty(options_, [](Guest& guest) { ShopVisit(guest).Play(); });

        const bool hasFailed = !result.failure.empty();
        if (hasFailed) fmt::print("{}\n", result.failure);
        // A step not reached has no entry and prints as 0. A complete visit gives 4 purchases, 1
        // refusal, 1 ad and 1 benefit.
        const auto count = [&result](const std::string& what) {
            const auto found = result.counts.find(what);
            return found == result.counts.end() ? 0 : found->second;
        };
        fmt::print(R"({{"purchases": {}, "refusals": {}, "ads": {}, "benefits": {}, "recharged": {}, "failures": {}}})"
                   "\n",
                   count("purchases"), count("refusals"), count("ads"), count("benefits"), count("recharged"),
                   hasFailed ? 1 : 0);
        return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    PartyOptions options_;
};

REGISTER_COMMAND(ShopCommand, "shop",
                 "Buy one of each kind, be refused, watch an ad, recharge across a restart and take the benefit");

}  // namespace
