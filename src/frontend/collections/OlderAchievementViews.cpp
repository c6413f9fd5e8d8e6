/*
 * Draws a two-tab achievements panel and the rows that go into such lists. The panel switches tabs
 * by activating one list's root and deactivating the other's. A row is filled once, by Init: it
 * copies its model, writes texts and icons from it, then asks ACHStanding how far the player is,
 * and that answer decides the button's look and caption. A click on the button sends the
 * achievement's ID and leaves the row as it was.
 */
#include "frontend/collections/OlderAchievementViews.h"

#include "engine/content/Description.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/managers/LocalizationManager.h"
#include "foundation/ui/AtlasManager.h"
#include "frontend/collections/ACHStanding.h"
#include "frontend/collections/ScrollViewItemCreator.h"
#include "network/PacketTransmission.h"

namespace {

enum class Sprites { RewardAsset_Icon };
enum class Buttons { Ok_Btn };
enum class Labels { RewardCount_Label };

// The chosen tab has the higher depth, so that its sprite lies in front of the other one.
constexpr int kChosenTabDepth = 3;
constexpr int kOtherTabDepth = 2;
constexpr Color kRewardTint{1, 0.92F, 0.016F};

// Captions for the first two states come from the data table. Whatever state remains gets the
// fixed word below, which repeats the English one as its fourth text.
std::string ButtonName(const ACHModel& model, ACHStanding::State state) {
    if (state == ACHStanding::State::InProgress) {
        return InDeviceLanguage(model.progressButtonName_KR, model.progressButtonName_EN, model.progressButtonName_GER,
                                model.progressButtonName_Fren);
    }
    if (state == ACHStanding::State::Claimable) {
        return InDeviceLanguage(model.getRewardButtonName_KR, model.getRewardButtonName_EN,
                                model.getRewardButtonName_GER, model.getRewardButtonName_Fren);
    }
    return InDeviceLanguage("완료", "Done", "Fertig", "Done");
}

// The table gives each text its own font size, so the two are set together.
void Write(Ref<Label> label, std::string text, int fontSize) {
    label->SetText(std::move(text));
    label->fontSize = fontSize;
}

}  // namespace

REGISTER_TYPE(ACHUI, Component);
void ACHUI::Describe(Description<ACHUI>& type) {
    type.Field("dailyACHViewRootGO", &ACHUI::dailyACHViewRootGO)
        .Field("normalACHViewRootGO", &ACHUI::normalACHViewRootGO)
        .Field("dailyScrollViewItemCreator", &ACHUI::dailyScrollViewItemCreator)
        .Field("normalScrollViewItemCreator", &ACHUI::normalScrollViewItemCreator)
        .Field("dailyTapSprite", &ACHUI::dailyTapSprite)
        .Field("normalTapSprite", &ACHUI::normalTapSprite)
        .Operation("OnPressdownDailyTapButton", &ACHUI::OnPressdownDailyTapButton)
        .Operation("OnPressdownNormalTapButton", &ACHUI::OnPressdownNormalTapButton);
}

// Hiding a list ends the routines in it, so the normal list stays active until both are built.
// Both creators must have been given their Init, or this wait does not end.
Routine ACHUI::HideNormalListWhenBuilt() {
    co_await WaitUntil(
        [this] { return dailyScrollViewItemCreator->IsInit() && normalScrollViewItemCreator->IsInit(); });
    normalACHViewRootGO->SetActive(false);
}

// Sets both roots and both depths on every call, so pressing the chosen tab again changes nothing.
// With isDaily true the daily sprite gets depth 3 and the normal one 2.
void ACHUI::ShowTab(bool isDaily) const {
    dailyACHViewRootGO->SetActive(isDaily);
    normalACHViewRootGO->SetActive(!isDaily);
    dailyTapSprite->depth = isDaily ? kChosenTabDepth : kOtherTabDepth;
    normalTapSprite->depth = isDaily ? kOtherTabDepth : kChosenTabDepth;
}

REGISTER_TYPE(ACHItem_Delete, Component);
void ACHItem_Delete::Describe(Description<ACHItem_Delete>& type) {
    type.Field("titleLabel", &ACHItem_Delete::titleLabel)
        .Field("descriptionLabel", &ACHItem_Delete::descriptionLabel)
        .Field("rewardCountLabel", &ACHItem_Delete::rewardCountLabel)
        .Field("rewardICONSprite", &ACHItem_Delete::rewardICONSprite)
        .Field("conditionCountLabel", &ACHItem_Delete::conditionCountLabel)
        .Field("getRewardButton", &ACHItem_Delete::getRewardButton)
        .Field("getRewardButtonSprite", &ACHItem_Delete::getRewardButtonSprite)
        .Field("getRewardButtonLabel", &ACHItem_Delete::getRewardButtonLabel)
        .Operation("OnClickGetRewardButton", &ACHItem_Delete::OnClickGetRewardButton);
}

void ACHItem_Delete::Init(const ACHModel& model, EAssetsType type, int count) {
    // Kept as a copy, because ShowStanding and the click handler read it after the caller's model
    // may be gone.
    model_ = model;
    rewardType = type;
    rewardCount = count;
    Write(titleLabel, InDeviceLanguage(model.title_KR, model.title_EN, model.title_GER, model.title_Fren),
          model.titleFontSize);
    Write(descriptionLabel,
          InDeviceLanguage(model.description_KR, model.description_EN, model.description_GER, model.description_Fren),
          model.descriptionFontSize);
    Write(rewardCountLabel, std::to_string(count), model.rewardCountFontSize);

    rewardICONSprite->atlas = AtlasManager::instance->GetAtlas(model.iconAtlas);
    rewardICONSprite->SetName(model.rewardICON);
    rewardICONSprite->SetColor(kRewardTint);
    getRewardButtonSprite->atlas = AtlasManager::instance->GetAtlas(model.atlas);
    // Comes last, as it works from model_ and not from the parameter.
    ShowStanding();
}

// An unknown standing leaves the condition label with the text it had, while the button and its
// caption are still set.
void ACHItem_Delete::ShowStanding() const {
    const ACHStanding standing = ACHStanding::OfPlayer(model_);
    if (standing.IsKnown()) Write(conditionCountLabel, standing.Text(), model_.conditionCountFontSize);
    standing.Dress(getRewardButton, model_);
    getRewardButtonLabel->SetText(ButtonName(model_, standing.GetState()));
}

void ACHItem_Delete::OnClickGetRewardButton() const {
    PacketTransmission::SendAchivementCompletionPacket(model_.ID);
}

REGISTER_TYPE(Ach_Popup, UI_Popup);
REGISTER_TYPE(AcquireReward_Popup, UI_Popup);

// The base is initialised first, then the widgets are bound by the enumerators at the top.
void AcquireReward_Popup::Init() {
    UI_Popup::Init();
    Bind<Sprite, Sprites>();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
}
