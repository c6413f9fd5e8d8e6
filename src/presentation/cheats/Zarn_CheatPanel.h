// The older cheat panel, which tells its buttons apart by name. No scene holds it, and no robot reports to it.
#pragma once

#include <array>

#include "foundation/Common.h"
#include "wire/GameTypes.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine
class Zarn_PlayerInfo;
class Zarn_Robot;

class Zarn_CheatPanel : public Component {
public:
    static void Describe(Description<Zarn_CheatPanel>& type);

    // Set in OnWake and so not usable earlier. If several panels wake, the last one stays here.
    static inline Ref<Zarn_CheatPanel> S;

    Ref<Zarn_PlayerInfo> curSelectedPlayer;
    std::vector<Ref<SceneObject>> playerBtns;
    // One list for each of four players, reached through CardsOf, which turns the player number
    // into the index.
    std::array<std::vector<Card>, 4> playerHasModuleList;
    Ref<Toggle> suddenDeathToggle;

    void OnClickPlayerSelectBtn(int playerNumber);
    void OnClickModuleBtn(Ref<SceneObject> button);
    void OnPressdownHpBtn(Ref<SceneObject> button);
    void OnPressdownVpBtn(Ref<SceneObject> button);
    void OnToggleEndless(bool on);

    void NoticeGetModuleCard(int playerNumber, Card card) { CardsOf(playerNumber).push_back(card); }
    // Removes every copy of the card, and does nothing if the list has none.
    void NoticeLostModuleCard(int playerNumber, Card card) { std::erase(CardsOf(playerNumber), card); }
    void RobotDead(Ref<Zarn_Robot> robot);
    Ref<Button> GetBtnByName(std::string_view name) const;

private:
    void OnWake() override { S = this; }
    // Player 1 has index 0 and player 4 has index 3. For any other number at() throws
    // std::out_of_range. The reference lets callers edit the stored list.
    std::vector<Card>& CardsOf(int playerNumber) { return playerHasModuleList.at(playerNumber - 1); }
    void ToggleCard(Card card);
};
