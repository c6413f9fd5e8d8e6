/*
 * Spends a random share of its turns in the cheat popup, working it by taps as a person would.
 * TakeTurn opens the popup, toggles up to four cards, perhaps lays a coin, takes a picture while
 * the popup is still up, and closes it. Open and Close return only once the popup is there or
 * gone; ToggleRandomCard relies on that, because it reads the popup object directly.
 */
#include "autoplay/Cheater.h"

#include "engine/ui/Button.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/cheats/Cheat_Popup.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "wire/MapTiles.h"

namespace {

constexpr float kChanceOfCheating = 0.7F;
constexpr float kChanceOfCoin = 0.4F;
constexpr float kChanceOfBackKey = 0.3F;
constexpr int kCardsPerVisit = 4;

}  // namespace

void Cheater::TakeTurn() {
    if (random_.Value() >= kChanceOfCheating) return;
    Hand& hand = client_.hand;
    Open(client_);

    for (int i = 0; i < kCardsPerVisit; ++i) ToggleRandomCard();
    if (random_.Value() < kChanceOfCoin) {
        hand.Tap(fmt::format("Cheat_Popup/VPPlace_Btn{}", random_.Range(1, MapTiles::kCoinTileCount + 1)));
    }
    client_.Screenshot("cheats");

    Close(client_, random_.Value() < kChanceOfBackKey);
}

void Cheater::Open(Client& client) {
    client.hand.Tap("Cheat_Btn");
    client.WaitUntil("the cheat popup", [] { return static_cast<bool>(Zarn_GMUI::S->cheater); });
}

void Cheater::Close(Client& client, bool byBackKey) {
    if (byBackKey)
        client.hand.PressBack();
    else
        client.hand.Tap("Cheat_Popup/Exit_Btn");
    client.hand.WaitUntilGone("Cheat_Popup/Exit_Btn");
}

void Cheater::ToggleRandomCard() {
    // The seat is tapped first, since the player it selects decides which card buttons are
    // enabled.
    client_.hand.Tap(fmt::format("Cheat_Popup/Player{}", random_.Range(1, Zarn_PlayerManager::kSeats + 1)));
    const auto card = static_cast<Card>(random_.Range(1, static_cast<int>(Card::MAX)));
    // Some cards are greyed out for computer players.
    const Ref<Button> button = Zarn_GMUI::S->cheater->GetButtonByCardType(card);
    if (button->IsEnabled()) client_.hand.Tap(button->sceneObject);
}
