// Two views of the player's statistics, with win and hit rates. No screen opens them.
#pragma once

#include "foundation/ui/UIBase.h"

class Rank_Popup : public UI_Popup {
public:
    void Init() override;
};

// The older one.
class RankUI : public Component {
public:
    static void Describe(Description<RankUI>& type);

    Ref<Label> playerNickName, playCount, winPercent, kilCount, coinCount, DeathCount, attackSuccessPercent;

private:
    void OnStart() override;
};
