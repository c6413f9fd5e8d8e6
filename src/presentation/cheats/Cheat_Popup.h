// The test panel of a training match. While it is open the timer, the camera and the simulation wait.
#pragma once

#include <array>
#include <map>
#include <set>

#include "foundation/ui/UIBase.h"
#include "wire/GameTypes.h"

class Zarn_PlayerInfo;
class Zarn_Robot;

class Cheat_Popup : public UI_Popup {
public:
    Ref<Zarn_PlayerInfo> curSelectedPlayer;
    // The cards that each player holds.
    std::map<int, std::set<Card>> playersHasModuleDict;
    std::array<Ref<Button>, 4> playerBtns;

    void Init() override;
    void OnClose() override;

    void NoticeGetModuleCard(int playerNumber, Card card);
    void NoticeLostModuleCard(int playerNumber, Card card);
    void RobotDead(Ref<Zarn_Robot> robot);
    bool IsHaveSameCard(Card card);
    Ref<Button> GetButtonByCardType(Card card) const;

    void OnClickPlayerSelectBtn(int playerNumber);
    void OnClickModuleBtn(Card cardType);
    void OnPressdownHpBtn(bool up);
    void OnPressdownVpBtn(bool up);
    void OnClickEndless();
    void OnClickSuddenDeath();
    void OnClickPlaceVPButton(int number);

private:
    void AddHandlers();
    void ReadHeldCards();
    void ShowHeldCards();
    void ShowSwitches() const;
};
