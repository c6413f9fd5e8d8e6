/*
 * Lets a tester change the cards, health and points of the player chosen with
 * OnClickPlayerSelectBtn. The other handlers receive the clicked object and read its name to learn
 * what to do. Card clicks end in ToggleCard, which keeps this panel's own list of held cards by
 * calling the notices itself, while the change to the robot is left to Cheats.
 */
#include "presentation/cheats/Zarn_CheatPanel.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "match/GameController.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"
#include "presentation/cheats/Cheats.h"
#include "robots/Zarn_Robot.h"

REGISTER_TYPE(Zarn_CheatPanel, Component);

void Zarn_CheatPanel::Describe(Description<Zarn_CheatPanel>& type) {
    type.Field("playerBtns", &Zarn_CheatPanel::playerBtns)
        .Field("suddenDeathToggle", &Zarn_CheatPanel::suddenDeathToggle)
        .Operation("OnClickPlayerSelectBtn", &Zarn_CheatPanel::OnClickPlayerSelectBtn)
        .Operation("OnClickModuleBtn", &Zarn_CheatPanel::OnClickModuleBtn)
        .Operation("OnPressdownHpBtn", &Zarn_CheatPanel::OnPressdownHpBtn)
        .Operation("OnPressdownVpBtn", &Zarn_CheatPanel::OnPressdownVpBtn)
        .Operation("OnToggleEndless", &Zarn_CheatPanel::OnToggleEndless);
}

void Zarn_CheatPanel::OnClickPlayerSelectBtn(int playerNumber) {
    curSelectedPlayer = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
}

void Zarn_CheatPanel::OnClickModuleBtn(Ref<SceneObject> button) {
    // ToggleCard uses the player and the robot without checks, so both must be there before it is
    // called.
    if (!curSelectedPlayer || !curSelectedPlayer->GetRobot()) return;
    for (const Cheats::CardButton& known : Cheats::CardButtons()) {
        // A button whose name is not in the list does nothing.
        if (button->name == known.name) ToggleCard(known.card);
    }
}

void Zarn_CheatPanel::ToggleCard(Card card) {
    const int player = curSelectedPlayer->playerNumber;
    // This panel's list decides between giving and taking, not the robot's slots.
    if (std::count(CardsOf(player).begin(), CardsOf(player).end(), card) == 0) {
        // The card is listed only if the robot got it, so after a refusal the next click tries to
        // give it again.
        if (Cheats::GiveCard(curSelectedPlayer, card)) NoticeGetModuleCard(player, card);
        return;
    }
    Cheats::TakeCard(curSelectedPlayer, card);
    // The flag for the bomb is kept apart from the card, so it is cleared here as well.
    if (card == Card::BOMB) curSelectedPlayer->GetRobot()->addOnsMgr->isHaveBomb = false;
    NoticeLostModuleCard(player, card);
}

void Zarn_CheatPanel::OnPressdownHpBtn(Ref<SceneObject> button) {
    // Any name other than "HP+" counts as down. Without a chosen player ChangeHealth does nothing.
    Cheats::ChangeHealth(curSelectedPlayer, button->name == "HP+");
}

void Zarn_CheatPanel::OnPressdownVpBtn(Ref<SceneObject> button) {
    Cheats::ChangePoints(curSelectedPlayer, button->name == "VP+");
}

void Zarn_CheatPanel::OnToggleEndless(bool on) {
    GameController::instance->gameData.isEndlessGame = on;
}

void Zarn_CheatPanel::RobotDead(Ref<Zarn_Robot> robot) {
    // Empties the whole list, so the next click on any card gives it again.
    CardsOf(robot->PlayerNumber()).clear();
}

Ref<Button> Zarn_CheatPanel::GetBtnByName(std::string_view name) const {
    // Null when no descendant has the name, so callers must check the result.
    const Ref<SceneObject> child = sceneObject->Descendant(name);
    return child ? child->Get<Button>() : nullptr;
}
