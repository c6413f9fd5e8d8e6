// The achievements panel that AchScene_UI replaced, its row, and two popups. No screen opens them.
#pragma once

#include "foundation/ui/UIBase.h"
#include "frontend/collections/ACHDataManager.h"

class ScrollViewItemCreator;

class ACHUI : public Component {
public:
    static void Describe(Description<ACHUI>& type);

    static inline Ref<ACHUI> instance;

    Ref<SceneObject> dailyACHViewRootGO, normalACHViewRootGO;
    Ref<ScrollViewItemCreator> dailyScrollViewItemCreator, normalScrollViewItemCreator;
    Ref<Sprite> dailyTapSprite, normalTapSprite;

    void OnPressdownDailyTapButton() const { ShowTab(/*isDaily=*/true); }
    void OnPressdownNormalTapButton() const { ShowTab(/*isDaily=*/false); }

private:
    void OnWake() override { instance = this; }
    void OnStart() override { StartRoutine(HideNormalListWhenBuilt()); }
    Routine HideNormalListWhenBuilt();
    void ShowTab(bool isDaily) const;
};

// Has a single reward, and takes its texts from the data table instead of the translations.
class ACHItem_Delete : public Component {
public:
    static void Describe(Description<ACHItem_Delete>& type);

    Ref<Label> titleLabel, descriptionLabel, rewardCountLabel, conditionCountLabel, getRewardButtonLabel;
    Ref<Sprite> rewardICONSprite, getRewardButtonSprite;
    Ref<Button> getRewardButton;
    EAssetsType rewardType = EAssetsType::Gold;
    int rewardCount = 0;

    void Init(const ACHModel& model, EAssetsType type, int count);
    void OnClickGetRewardButton() const;

private:
    void ShowStanding() const;

    ACHModel model_;
};

class Ach_Popup : public UI_Popup {};

class AcquireReward_Popup : public UI_Popup {
public:
    void Init() override;
};
