/*
 * Turns a count, a goal and a claimed flag into what a row displays: state, share, text and
 * button. The constructor caps the count at the goal, so the other methods never see more than
 * full progress.
 */
#include "frontend/collections/ACHStanding.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "frontend/collections/ACHDataManager.h"

ACHStanding::ACHStanding(int count, int goal, bool isClaimed)
    : count_(std::min(count, goal)), goal_(goal), isClaimed_(isClaimed) {}

ACHStanding ACHStanding::OfPlayer(const ACHModel& model) {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    return {player->GetACHProgressCount(model.ID), model.conditionCount, player->IsAccomplishACH(model.ID)};
}

ACHStanding::State ACHStanding::GetState() const {
    // Comes before the claimed flag: 3 of 5 is in progress even if marked as claimed.
    if (count_ < goal_) return State::InProgress;
    return isClaimed_ ? State::Claimed : State::Claimable;
}

float ACHStanding::Share() const {
    if (!IsKnown()) return 0;
    // A goal of 0 counts as full and avoids a division by zero.
    return goal_ > 0 ? static_cast<float>(count_) / static_cast<float>(goal_) : 1;
}

std::string ACHStanding::Text() const {
    // Halves go to the even neighbour.
    return fmt::format("{}/{}({}%)", count_, goal_, std::lrint(Share() * 100));
}

void ACHStanding::Dress(Ref<Button> button, const ACHModel& model) const {
    const bool isClaimable = GetState() == State::Claimable;
    button->SetNormalSprite(isClaimable ? model.getRewardButtonActiveSprite : model.getRewardButtonUnActiveSprite);
    button->disabledSprite = model.getRewardButtonUnActiveSprite;
    button->pressedSprite.clear();
    button->SetEnabled(isClaimable);
}
