// A row of the achievements screen, and the cells in it that show its reward.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/UIBase.h"
#include "frontend/collections/ACHDataManager.h"

class ACHStanding;

class ACHRewardItem : public UIBase {
public:
    // What a long amount is widened by, per character.
    static constexpr int offset = 15;

    // The cell counts as initialised only once it has its reward.
    void Init() override {}
    void SetInfo(EShopPurchase kind, const std::string& text);

    EShopPurchase Kind() const { return kind_; }
    int Width() const;

private:
    EShopPurchase kind_ = EShopPurchase::EShopPurchase;
};

class ACHItem : public UIBase {
public:
    // Where the first reward cell stands.
    static constexpr int rewarItemOffset = -465;

    // From left to right.
    std::vector<Ref<ACHRewardItem>> achItemList;

    void Init() override;
    // The row must stay active until IsAllInit, or it loses the reward cells that are still on their way.
    void Init(const ACHModel& model);
    bool IsAllInit() const { return isInit && !makingRewards_.IsPending(); }
    int GetID() const { return model_.ID; }

    // A negative count changes nothing.
    void SetUserConditionCount(int count, bool isAccomplish) const;
    void SetRewardButton(int count) const;
    // The row stays as it is until the server answers.
    void OnClickGetRewardButton() const;
    // The server has paid the reward.
    void ACHComplete() const;

private:
    void OnDestroy() override;
    Routine MakeRewardCells();
    void ShowState(const ACHStanding& standing) const;

    ACHModel model_;
    RoutineHandle makingRewards_;
};
