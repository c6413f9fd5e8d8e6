// The lobby's achievements screen: a tab of daily ones and a tab of permanent ones.
#pragma once

#include "foundation/ui/UIBase.h"

class ACHRewardItem;
class LobbyScene;
class ScrollViewItemCreator;

class AchScene_UI : public UI_Scene {
public:
    Ref<LobbyScene> lobbyScene;
    // A bit for each list that is built.
    int loadFlag = 0;

    void Init() override;
    void OnActive() override { OnClickDailyTapButton(); }
    void OnClose() override;

    void OnClickDailyTapButton() const { ShowTab(/*isDaily=*/true); }
    void OnClickNormalTapButton() const { ShowTab(/*isDaily=*/false); }
    Ref<ScrollViewItemCreator> GetDailyAchScrollViewItemCreator() const;
    Ref<ScrollViewItemCreator> GetNormalAchScrollViewItemCreator() const;

    // Marks the row of this ID, if there is one, and celebrates if it is on show.
    void ShowClaimed(int achId);

private:
    void OnListBuilt(int list);
    void ShowTab(bool isDaily) const;
    void Burst(Ref<ACHRewardItem> cell);
};
