/*
 * Buys, watches the ad and takes the benefit by way of the popups, and reads a balance from three
 * places so that a test can compare them. Buy and FailToBuy share Confirm and differ in the popup
 * they wait for afterwards. Waits for the server go through MenuWalk, whose deadline is on the
 * wall clock. A closed popup is awaited until it is gone, so that the next step cannot mistake it
 * for a new one.
 */
#include "game/ShopWalk.h"

#include <fmt/format.h>

#include <charconv>

#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "server/account/Database.h"
#include "shop/BatteryCharge.h"
#include "shop/ShopScene.h"

namespace {

// -1 unless the whole text is a number.
int NumberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The check of the end refuses text with anything after the digits, such as "12a" or "1,000".
    // Empty text and numbers too large for an int come back as errors, and so give -1 too.
    return error == std::errc{} && end == text.data() + text.size() ? number : -1;
}

// "8/5": the count, and the most that recharging brings.
int BatteriesIn(std::string_view text) {
    // With a maximum of 5, "8/5" loses its "/5" and gives 8, while "8/6" or a plain "8" gives -1.
    const std::string full = fmt::format("/{}", BatteryCharge::maxBatteryCount);
    return text.ends_with(full) ? NumberIn(text.substr(0, text.size() - full.size())) : -1;
}

}  // namespace

std::string Balance::ToString() const {
    return fmt::format("{} gold, {} diamonds, {} batteries", gold, diamonds, batteries);
}

void ShopWalk::Enter(std::string_view button) {
    hand_.Tap(button);
    menus_.Await("the shop", [] {
        // The cast gives null while another scene is current, so the scene is tested before it is
        // asked whether it is open.
        const auto scene = Managers::Scene().CurrentScene().As<ShopScene>();
        return scene && scene->IsOpen();
    });
    menus_.AwaitButton("ShopScene_UI/Back_Btn");
}

void ShopWalk::Leave() {
    hand_.Tap("ShopScene_UI/Back_Btn");
    menus_.WaitForLobby();
}

void ShopWalk::OpenTab(std::string_view button) {
    if (Hand::CanTap(button)) hand_.Tap(button);
}

void ShopWalk::Buy(std::string_view cell) {
    Confirm(cell);
    // A purchase that is refused instead does not end this wait early: it runs to the deadline,
    // and the error then lists the texts on the screen.
    menus_.AwaitButton("PurchaseComplete_Popup/Ok_Btn");
    onScreen("bought");
    hand_.Tap("PurchaseComplete_Popup/Ok_Btn");
    hand_.WaitUntilGone("PurchaseComplete_Popup");
}

void ShopWalk::FailToBuy(std::string_view cell) {
    Confirm(cell);
    menus_.AwaitButton("PurchaseFail_Popup/Ok_Btn");
    onScreen("refused");
    hand_.Tap("PurchaseFail_Popup/Ok_Btn");
    hand_.WaitUntilGone("PurchaseFail_Popup");
}

// Ends as soon as the purchase has been agreed to, before its outcome is known. The caller has to
// wait for the popup it expects.
void ShopWalk::Confirm(std::string_view cell) {
    hand_.Tap(fmt::format("{}/Buy_Btn", cell));
    hand_.WaitFor("BuyProduct_Popup");
    onScreen(fmt::format("buy {}", cell));
    hand_.Tap("BuyProduct_Popup/Yes_Btn");
}

std::string ShopWalk::StartAd() {
    hand_.Tap("Sponsored Cell/Buy_Btn");
    // The count is written a moment after the offer opens.
    std::string viewsLeft;
    // Until the count is written, the label has no slash. The last text read stays in viewsLeft,
    // so what is returned is the text that ended the wait.
    menus_.Await("the views left", [&] {
        viewsLeft = hand_.Read("ShowAdConfirm_Popup/RemainViewCount_Label");
        return viewsLeft.find('/') != std::string::npos;
    });
    onScreen("ad offer");
    hand_.Tap("ShowAdConfirm_Popup/Yes_Btn");
    hand_.WaitFor("PlaceholderAd_Popup");
    onScreen("ad");
    return viewsLeft;
}

void ShopWalk::WatchToTheEnd() {
    hand_.WaitFor("PlaceholderAd_Popup/Finished");
    onScreen("ad watched");
    // Nothing is tapped here: the popup goes away by itself once the ad has finished.
    hand_.WaitUntilGone("PlaceholderAd_Popup");
}

void ShopWalk::TakeBenefit() {
    hand_.WaitFor("BenefitAlarm_Popup");
    onScreen("benefit");
    hand_.Tap("BenefitAlarm_Popup/Get_Btn");
    // The answer comes from the server, hence the wait on the wall clock rather than the hand's
    // own.
    menus_.AwaitButton("GetBenefit_Popup/Confirm_Btn");
    onScreen("benefit taken");
    hand_.Tap("GetBenefit_Popup/Confirm_Btn");
    hand_.WaitUntilGone("GetBenefit_Popup");
}

Balance ShopWalk::Held() {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    return {player->goldCount, player->diamondCount, player->batteryCount};
}

Balance ShopWalk::Shown() {
    // Decided once for all three labels, so that a balance is not put together from the shop and
    // the lobby.
    const bool isInShop = Hand::Sees("ShopScene_UI");
    return {NumberIn(hand_.Read(isInShop ? "GoldCount_Label" : "Money_Label")),
            NumberIn(hand_.Read(isInShop ? "DiamondCount_Label" : "Diamond_Label")),
            BatteriesIn(hand_.Read(isInShop ? "BatteryCount_Label" : "Battery_Label"))};
}

Balance ShopWalk::Stored(server::Database& database, std::string_view nickname) {
    server::Statement row = database.Query("SELECT gold, diamond, battery FROM accounts WHERE nickname = ?", nickname);
    if (!row.Step()) throw HandError(fmt::format("the server has no account {}", nickname));
    // Each call reads the next column. Braces evaluate from left to right, so the order of the
    // SELECT has to match the order of Balance's fields: gold, diamonds, batteries.
    return {row.Int(), row.Int(), row.Int()};
}

// Owning means that a row comes back. Items marked as daily do not count, and an unknown nickname
// gives false, where Stored would throw.
bool ShopWalk::StoredOwns(server::Database& database, std::string_view nickname, int item) {
    return database
        .Query(
            "SELECT 1 FROM items JOIN accounts ON items.account = accounts.id"
            " WHERE accounts.nickname = ? AND items.is_daily = 0 AND items.item = ?",
            nickname, item)
        .Step();
}
