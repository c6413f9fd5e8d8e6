// The shop, its ad and the battery package's benefit, by touch, with a real server at the other end; and the balances
// that the client holds, that the screen shows and that the server has stored. Whatever does not come about throws
// HandError.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "game/MenuWalk.h"

namespace server {
class Database;
}

struct Balance {
    int gold = 0;
    int diamonds = 0;
    int batteries = 0;

    bool operator==(const Balance&) const = default;
    std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const Balance& balance) { return out << balance.ToString(); }
};

class ShopWalk {
public:
    ShopWalk(Hand& hand, MenuWalk& menus) : hand_(hand), menus_(menus) {}

    // Hears the name of each sight worth a picture, while it is on the screen.
    std::function<void(std::string_view)> onScreen = [](std::string_view) {};

    // From the lobby, by the shop's button or one of the asset bar's. Ends when the shop is open.
    void Enter(std::string_view button = "Shop_Btn");
    // Back to the lobby by the shop's own button.
    void Leave();
    // The open tab's button is the one that cannot be touched.
    void OpenTab(std::string_view button);
    // Ends when the confirmation of the purchase has been closed.
    void Buy(std::string_view cell);
    // For a product that the balance does not cover. Ends when the refusal has been closed.
    void FailToBuy(std::string_view cell);
    // Accepts the offer of the ad, and gives the views left that it showed. Ends with the ad on the screen.
    std::string StartAd();
    // Until the ad that plays has run to its end and gone.
    void WatchToTheEnd();
    // From the lobby's announcement of the benefit to the server's answer, closed.
    void TakeBenefit();

    static Balance Held();
    // The shop's labels, or else those of the lobby's asset bar. A label that is not what a balance shows reads -1.
    Balance Shown();
    // The server's row for the account, read from its database.
    static Balance Stored(server::Database& database, std::string_view nickname);
    static bool StoredOwns(server::Database& database, std::string_view nickname, int item);

private:
    void Confirm(std::string_view cell);

    Hand& hand_;
    MenuWalk& menus_;
};
