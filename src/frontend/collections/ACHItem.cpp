/*
 * Shows one achievement as a row with texts, progress bar, claim button and a line of reward
 * cells. Init copies the model, fills the texts, draws the player's standing and starts a routine
 * that adds the cells later. Whatever changes the progress goes through ShowState, so label, bar,
 * button and fading follow from one ACHStanding. A press on the button only sends a packet;
 * ACHComplete records the claim and redraws the row.
 */
#include "frontend/collections/ACHItem.h"

#include <array>

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/data/Zarn_PlayerData.h"
#include "foundation/managers/Managers.h"
#include "frontend/collections/ACHStanding.h"
#include "network/PacketTransmission.h"

namespace {

enum class CellSprites { RewardIcon_Sprite };
enum class CellLabels { RewardCount_Label };

enum class Labels { Title_Label, ConditionCount_Label, Description_Label, ButtonName_Label };
enum class Buttons { Reward_Button };
enum class Sprites { Badge_Sprite };
enum class Bars { Progress_Bar };
enum class SceneObjects { RewardRoot };

struct RewardKind {
    EShopPurchase kind;
    // A pointer to member lets one loop read each kind's amount out of ACHReward, so a new kind of
    // reward needs only a new line in the table below.
    int Define::ACHReward::*amount;
    const char* icon;
};
// In the order shown. A skin's amount is its number.
constexpr RewardKind kRewardKinds[] = {
    {EShopPurchase::Gold, &Define::ACHReward::gold, "Icon_Money"},
    {EShopPurchase::Diamond, &Define::ACHReward::diamond, "Icon_Diamond"},
    {EShopPurchase::Battery, &Define::ACHReward::battery, "Icon_Battery"},
    {EShopPurchase::Skin, &Define::ACHReward::skinType, "hangar_Normal"},
};

// In the order of ACHStanding::State.
constexpr std::array kButtonKeys = {"Achievement_Progress", "Achievement_GetReward", "Achievement_Completed"};

constexpr int kCellWidth = 180;
constexpr int kCellCharacters = 4;
constexpr float kCellY = -100;
constexpr float kClaimedAlpha = 0.5F;

}  // namespace

REGISTER_TYPE(ACHRewardItem, UIBase);

// Can be called again for another reward, since the binding is done only while isInit is false. A
// kind that the table lacks is logged and leaves the icon as it was, but the text is still set.
void ACHRewardItem::SetInfo(EShopPurchase kind, const std::string& text) {
    if (!isInit) {
        Bind<Sprite, CellSprites>();
        Bind<Label, CellLabels>();
    }
    kind_ = kind;
    const auto* known = std::ranges::find(kRewardKinds, kind, &RewardKind::kind);
    if (known != std::end(kRewardKinds)) {
        GetSprite(CellSprites::RewardIcon_Sprite)->SetName(known->icon);
    } else {
        Log::Error("ACHRewardItem SetInfo Error");
    }
    GetLabel(CellLabels::RewardCount_Label)->SetText(text);

    // The label is anchored to both sides, and grows with the cell.
    const int length = static_cast<int>(text.size());
    // Up to four characters fit the cell's own width. Five give 5 * 15 + 180 = 255.
    if (length > kCellCharacters)
        sceneObject->Get<Sprite>()->SetWidth(static_cast<float>(length * offset + kCellWidth));
    isInit = true;
}

int ACHRewardItem::Width() const {
    return static_cast<int>(sceneObject->Get<Sprite>()->RequestedSize().x);
}

REGISTER_TYPE(ACHItem, UIBase);

void ACHItem::Init() {
    // Init(model) tests this flag, so the click handler below is added once however often the row
    // is filled.
    isInit = true;
    Bind<Label, Labels>();
    Bind<Button, Buttons>();
    Bind<Sprite, Sprites>();
    Bind<ProgressBar, Bars>();
    Bind<SceneObject, SceneObjects>();
    GetButton(Buttons::Reward_Button)->onClick.Add(this, [this] { OnClickGetRewardButton(); });
}

void ACHItem::Init(const ACHModel& model) {
    if (!isInit) Init();
    // Copied before the routine starts, because MakeRewardCells and the later updates read model_
    // when the caller's model may be gone.
    model_ = model;
    GetLabel(Labels::Title_Label)->SetText(Localized(fmt::format("Achievement{0}_Title", model.ID)));
    GetLabel(Labels::Description_Label)->SetText(Localized(fmt::format("Achievement{0}_Description", model.ID)));
    GetLabel(Labels::Title_Label)->fontSize = model.titleFontSize;
    GetLabel(Labels::Description_Label)->fontSize = model.descriptionFontSize;
    GetLabel(Labels::ConditionCount_Label)->fontSize = model.conditionCountFontSize;
    GetSprite(Sprites::Badge_Sprite)->SetName(model.rewardICON);
    ShowState(ACHStanding::OfPlayer(model));
    makingRewards_ = StartRoutine(MakeRewardCells());
}

// Loads the cells one after another. Each waits for the one before, so achItemList keeps the
// table's order and its last cell is the left neighbour of the next.
Routine ACHItem::MakeRewardCells() {
    int x = rewarItemOffset;
    for (const RewardKind& reward : kRewardKinds) {
        const int amount = model_.rewardInfo.*reward.amount;
        // Zero means that the achievement gives nothing of this kind, and so a skin numbered 0
        // gets no cell.
        if (amount <= 0) continue;
        const auto loading = Managers::UI().MakeSubItemAsync<ACHRewardItem>(GetSceneObject(SceneObjects::RewardRoot));
        co_await loading;
        const Ref<ACHRewardItem> cell = loading.Get();
        if (!cell) {
            Log::Error("ACHRewardItem of {} could not be loaded", model_.ID);
            // A failed cell leaves no gap, because x moves on only when another cell has been
            // placed.
            continue;
        }

        cell->SetInfo(reward.kind, std::to_string(amount));
        // Moves by half of each neighbour's width, so wide cells do not overlap. Two cells of 180
        // stand at -465 and -465 + 90 + 90 = -285.
        if (!achItemList.empty()) x += achItemList.back()->Width() / 2 + cell->Width() / 2;
        cell->sceneObject->SetLocalPosition({static_cast<float>(x), kCellY, 0});
        achItemList.push_back(cell);
    }
}

void ACHItem::OnDestroy() {
    for (const Ref<ACHRewardItem>& cell : achItemList) {
        if (cell) Managers::Resource().DestoryAndRelease(cell->sceneObject);
    }
}

void ACHItem::SetUserConditionCount(int count, bool isAccomplish) const {
    if (count >= 0) ShowState({count, model_.conditionCount, isAccomplish});
}

// Takes the claimed flag from the player data, where SetUserConditionCount has it from its caller.
void ACHItem::SetRewardButton(int count) const {
    ShowState({count, model_.conditionCount, Zarn_PlayerData::instance->IsAccomplishACH(model_.ID)});
}

void ACHItem::ShowState(const ACHStanding& standing) const {
    // With an unknown count the label keeps its old text, while the bar goes to 0.
    if (standing.IsKnown()) GetLabel(Labels::ConditionCount_Label)->SetText(standing.Text());
    Get<ProgressBar>(Bars::Progress_Bar)->SetValue(standing.Share());
    standing.Dress(GetButton(Buttons::Reward_Button), model_);

    const ACHStanding::State state = standing.GetState();
    // The state's number is the index into kButtonKeys, so reordering either one would put the
    // wrong text on the button.
    GetLabel(Labels::ButtonName_Label)->SetText(Localized(kButtonKeys[static_cast<std::size_t>(state)]));
    sceneObject->Get<Sprite>()->SetAlpha(state == ACHStanding::State::Claimed ? kClaimedAlpha : 1);
}

void ACHItem::OnClickGetRewardButton() const {
    Log::Info("OnClick Reward Button");
    PacketTransmission::SendAchivementCompletionPacket(model_.ID);
}

void ACHItem::ACHComplete() const {
    Zarn_PlayerData::instance->OnAccomplishACH(model_.ID);
    // The goal is passed as the count too, because GetState reports Claimed only for a count that
    // has reached the goal.
    ShowState({model_.conditionCount, model_.conditionCount, /*isClaimed=*/true});
}
