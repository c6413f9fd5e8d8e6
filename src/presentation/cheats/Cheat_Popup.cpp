/*
 * Lets a tester change the players, coins and rules of a running match. Init binds the widgets,
 * attaches the handlers, reads the cards already held and selects player 1. Card, health and point
 * clicks go through Cheats to the selected player, while the switches and coin tiles act on the
 * match directly. playersHasModuleDict mirrors the held cards: the notices and RobotDead keep it
 * current and redraw the marks. Zarn_GMUI points to this popup from Init until OnClose.
 */
#include "presentation/cheats/Cheat_Popup.h"

#include "arena/Zarn_ArenaSetter.h"
#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/ui/Palette.h"
#include "foundation/util/Zarn_Utils.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/cheats/Cheats.h"
#include "presentation/hud/Zarn_GMUI.h"
#include "robots/Zarn_Robot.h"
#include "robots/modules/Zarn_ModuleCardExcutor.h"

namespace {

// clang-format off
enum class Buttons {
    // Player1 to Player4 and VPPlace_Btn1 to VPPlace_Btn6 must stay in unbroken runs, because
    // After counts through them. The card buttons are found by name, so their spelling must equal
    // the names in Cheats::CardButtons.
    Exit_Btn, Player1, Player2, Player3, Player4, Amargeddon, Anchor, Bomb, Crossfire, Dodge, DoubleAttack, DummyGear,
    EMP, Grenade, Pernerate, PowerBeam, RepulsionBlast, SawBlade, Shield, ShockWave, TimeBomb, SteeringNozzle, Hacking,
    Teleport, AddHP, SubtractHP, AddVP, SubVP, VPPlace_Btn1, VPPlace_Btn2, VPPlace_Btn3, VPPlace_Btn4, VPPlace_Btn5,
    VPPlace_Btn6, Endless_Button, SuddenDeath_Button,
};
// The four player labels must stay together and in order, since ReadHeldCards counts on from
// Player1_Label.
enum class Labels {
    Player1_Label, Player2_Label, Player3_Label, Player4Label, AddHPLabel, SubtractHPLabel, AddVPLabel, SubVPLabel,
    Endless_Label, SuddenDeath_Label,
};
// clang-format on

constexpr int kCoinTiles = 6;

// After(Buttons::Player1, 2) is Player3. The result is not checked, so the caller must keep steps
// within the run.
template <class E>
E After(E first, int steps) {
    return static_cast<E>(static_cast<int>(first) + steps);
}

// Returns a reference, so a change made through it changes the running match. The GameController
// must exist.
GameData& Match() {
    return GameController::instance->gameData;
}

}  // namespace

REGISTER_TYPE(Cheat_Popup, UI_Popup);

void Cheat_Popup::Init() {
    UI_Popup::Init();
    Zarn_GMUI::S->SetIsCheatPanelOn(true);
    Zarn_GMUI::S->cheater = this;
    Zarn_GMUI::S->_3dObjectInteractable = false;
    // The order from here on matters: the handlers need the bound buttons, AddHandlers fills
    // playerBtns, and the selection colours those buttons and marks the cards that ReadHeldCards
    // found.
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    AddHandlers();
    ReadHeldCards();
    ShowSwitches();
    OnClickPlayerSelectBtn(1);
    Log::Info("Cheater Init!");
}

void Cheat_Popup::OnClose() {
    // Zarn_GMUI can be gone before the popup closes, and then there is nothing to reset.
    if (!Zarn_GMUI::S) return;
    Zarn_GMUI::S->SetIsCheatPanelOn(false);
    Zarn_GMUI::S->cheater = nullptr;
    Zarn_GMUI::S->_3dObjectInteractable = true;
}

void Cheat_Popup::AddHandlers() {
    const auto on = [this](Buttons button, std::function<void()> handler) {
        GetButton(button)->onClick.Add(this, std::move(handler));
    };
    on(Buttons::Exit_Btn, [this] { ClosePopupUI(); });
    // Seats count from 0 and player numbers from 1, so seat 2 belongs to the button Player3 and
    // selects player 3. The handler copies seat, because the loop variable is gone when the click
    // comes.
    for (int seat = 0; seat < std::ssize(playerBtns); ++seat) {
        playerBtns[seat] = GetButton(After(Buttons::Player1, seat));
        on(After(Buttons::Player1, seat), [this, seat] { OnClickPlayerSelectBtn(seat + 1); });
    }
    for (const Cheats::CardButton& button : Cheats::CardButtons()) {
        GetButtonByCardType(button.card)->onClick.Add(this, [this, card = button.card] { OnClickModuleBtn(card); });
    }
    on(Buttons::AddHP, [this] { OnPressdownHpBtn(true); });
    on(Buttons::SubtractHP, [this] { OnPressdownHpBtn(false); });
    on(Buttons::AddVP, [this] { OnPressdownVpBtn(true); });
    on(Buttons::SubVP, [this] { OnPressdownVpBtn(false); });
    for (int tile = 0; tile < kCoinTiles; ++tile) {
        on(After(Buttons::VPPlace_Btn1, tile), [this, tile] { OnClickPlaceVPButton(tile + 1); });
    }
    on(Buttons::Endless_Button, [this] { OnClickEndless(); });
    on(Buttons::SuddenDeath_Button, [this] { OnClickSuddenDeath(); });
}

void Cheat_Popup::ReadHeldCards() {
    for (const Ref<Zarn_PlayerInfo>& player : Zarn_PlayerManager::S->GetPlayers()) {
        // Player 1 gets the first label, so the player numbers must lie between 1 and 4.
        GetLabel(After(Labels::Player1_Label, player->playerNumber - 1))->SetText(Label::Escape(player->nickName));
        const Ref<Zarn_Robot> robot = player->GetRobot();
        // A player without a robot still gets a name on the button, but no cards.
        if (!robot) continue;
        for (const Ref<Zarn_ModuleCardBase>& held : robot->moduleCardExcutor->GetCurEquipCards()) {
            // Slots can be empty, and those are passed over.
            if (held) playersHasModuleDict[player->playerNumber].insert(held->card);
        }
    }
}

// Marks the selected player's cards. With nobody selected, IsHaveSameCard answers false and every
// mark is hidden.
void Cheat_Popup::ShowHeldCards() {
    for (const Cheats::CardButton& button : Cheats::CardButtons()) {
        GetButtonByCardType(button.card)->sceneObject->Child("Held")->SetActive(IsHaveSameCard(button.card));
    }
}

void Cheat_Popup::ShowSwitches() const {
    GetLabel(Labels::Endless_Label)->SetText(Match().isEndlessGame ? "Endless : ON" : "Endless : OFF");
    GetLabel(Labels::SuddenDeath_Label)->SetText(Match().isOnSuddenDeath ? "SuddenDeath : ON" : "SuddenDeath : OFF");
}

// The notice may concern a player who is not selected. Their set changes all the same, and the
// marks show it once they are selected. A repeated notice changes nothing, as a set holds a card
// once.
void Cheat_Popup::NoticeGetModuleCard(int playerNumber, Card card) {
    playersHasModuleDict[playerNumber].insert(card);
    ShowHeldCards();
}

void Cheat_Popup::NoticeLostModuleCard(int playerNumber, Card card) {
    playersHasModuleDict[playerNumber].erase(card);
    ShowHeldCards();
}

void Cheat_Popup::RobotDead(Ref<Zarn_Robot> robot) {
    playersHasModuleDict[robot->PlayerNumber()].clear();
    ShowHeldCards();
}

bool Cheat_Popup::IsHaveSameCard(Card card) {
    // NONE and MAX are bounds, not cards. The answer true keeps OnClickModuleBtn from giving out
    // such a value.
    if (card <= Card::NONE || card >= Card::MAX) {
        Log::Error("IsHaveSameCard Error");
        return true;
    }
    // The lookup adds an empty set for a player not yet listed, which is why this method cannot be
    // const.
    return curSelectedPlayer && playersHasModuleDict[curSelectedPlayer->playerNumber].contains(card);
}

Ref<Button> Cheat_Popup::GetButtonByCardType(Card card) const {
    for (const Cheats::CardButton& button : Cheats::CardButtons()) {
        // value() throws if Buttons has no enumerator of that name, so a new entry in
        // Cheats::CardButtons needs one here too. A card without an entry logs an error and
        // returns null.
        if (button.card == card) return GetButton(EnumFromName<Buttons>(button.name).value());
    }
    Log::Error("GetButtonByCardType Error");
    return nullptr;
}

void Cheat_Popup::OnClickPlayerSelectBtn(int playerNumber) {
    curSelectedPlayer = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    for (int seat = 0; seat < std::ssize(playerBtns); ++seat) {
        playerBtns[seat]->GetSprite()->SetColor(seat + 1 == playerNumber ? Palette::kGreen : kWhite);
    }
    const bool isComputer = curSelectedPlayer && curSelectedPlayer->IsComputer();
    for (const Cheats::CardButton& button : Cheats::CardButtons()) {
        // For a computer player only the cards that IsForComputers accepts can be clicked. For a
        // person, or when no player has that number, all are enabled.
        GetButtonByCardType(button.card)
            ->SetEnabled(!isComputer || Zarn_ModuleCardExcutor::IsForComputers(button.card));
    }
    ShowHeldCards();
}

// The robot's slots report back through the two notices.
void Cheat_Popup::OnClickModuleBtn(Card cardType) {
    if (IsHaveSameCard(cardType)) {
        Cheats::TakeCard(curSelectedPlayer, cardType);
    } else {
        Cheats::GiveCard(curSelectedPlayer, cardType);
    }
}

void Cheat_Popup::OnPressdownHpBtn(bool up) {
    Cheats::ChangeHealth(curSelectedPlayer, up);
}

void Cheat_Popup::OnPressdownVpBtn(bool up) {
    Cheats::ChangePoints(curSelectedPlayer, up);
}

void Cheat_Popup::OnClickEndless() {
    Match().isEndlessGame = !Match().isEndlessGame;
    ShowSwitches();
}

void Cheat_Popup::OnClickSuddenDeath() {
    Match().isOnSuddenDeath = !Match().isOnSuddenDeath;
    ShowSwitches();
}

void Cheat_Popup::OnClickPlaceVPButton(int number) {
    // The buttons number the coin places from 1 to 6, and the map type decides which tile each one
    // means.
    const int index = Zarn_Utils::GetVPTileNumberBySurfaceNumber(Match().mapType, number);
    const Ref<Zarn_Tile> tile = Zarn_ArenaSetter::S->GetTileByIdx(index);
    // The click toggles: a coin that lies on the tile is removed, and an empty tile gets one.
    if (tile->vpCoinInstance) {
        tile->CoinDestroy();
    } else {
        tile->SetVictoryPoint();
    }
}
