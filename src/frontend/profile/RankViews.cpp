/*
 * Fills two views of the player's statistics from Zarn_PlayerData, each of them once: Rank_Popup
 * in Init, RankUI in OnStart. Rank_Popup finds its labels by enum and takes finished rates from
 * the player data. RankUI has its labels as fields and works its rates out from the raw counts in
 * Percentage. Both end in PerHundred, which sets the number of decimals.
 */
#include "frontend/profile/RankViews.h"

#include "engine/content/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/data/Zarn_PlayerData.h"

namespace {

enum class Buttons { Exit_Btn };
enum class Labels {
    PlayerID_Label,
    TotalGameCount_Label,
    WinRateValue_Label,
    TotalKillCount_Label,
    TotalPointCount_Label,
    TotalAttackRateValue_Label,
    TotalDeathCount_Label,
};

// Takes a share, not a percentage, and gives one decimal without a sign: 0.375 becomes "37.5".
std::string PerHundred(float rate) {
    return fmt::format("{:.1f}", rate * 100);
}

// The names are for the log.
std::string Percentage(int part, const char* partName, int whole, const char* wholeName) {
    // The check on whole prevents a division by zero; a part of 0 also takes the way below and
    // gives "0%" instead of "0.0%". The casts keep the fraction: 3 of 8 gives 0.375 and so
    // "37.5%", where dividing the integers would give 0.
    if (part != 0 && whole != 0) return PerHundred(static_cast<float>(part) / static_cast<float>(whole)) + "%";
    Log::Info("{} {}", part, partName);
    Log::Info("{} {}", whole, wholeName);
    return "0%";
}

}  // namespace

REGISTER_TYPE(Rank_Popup, UI_Popup);

void Rank_Popup::Init() {
    UI_Popup::Init();
    Bind<Button, Buttons>();
    Bind<Label, Labels>();
    GetButton(Buttons::Exit_Btn)->onClick.Add(this, [this] { ClosePopupUI(); });

    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    GetLabel(Labels::PlayerID_Label)->SetText(Label::Escape(player->nickName));
    GetLabel(Labels::TotalGameCount_Label)->SetText(std::to_string(player->playCount));
    GetLabel(Labels::TotalKillCount_Label)->SetText(std::to_string(player->killCount));
    // The label named for points shows the coin count.
    GetLabel(Labels::TotalPointCount_Label)->SetText(std::to_string(player->coinCount));
    GetLabel(Labels::TotalDeathCount_Label)->SetText(std::to_string(player->deathCount));
    // Both rates have to come as shares of 1, since PerHundred multiplies by 100. Unlike in
    // RankUI, no percent sign is added.
    GetLabel(Labels::WinRateValue_Label)->SetText(PerHundred(player->WinRate()));
    GetLabel(Labels::TotalAttackRateValue_Label)->SetText(PerHundred(player->AttackSuccessRate()));
}

REGISTER_TYPE(RankUI, Component);
void RankUI::Describe(Description<RankUI>& type) {
    type.Field("playerNickName", &RankUI::playerNickName)
        .Field("playCount", &RankUI::playCount)
        .Field("winPercent", &RankUI::winPercent)
        .Field("kilCount", &RankUI::kilCount)
        .Field("coinCount", &RankUI::coinCount)
        .Field("DeathCount", &RankUI::DeathCount)
        .Field("attackSuccessPercent", &RankUI::attackSuccessPercent);
}

void RankUI::OnStart() {
    const Ref<Zarn_PlayerData> player = Zarn_PlayerData::instance;
    playerNickName->SetText(Label::Escape(player->nickName));
    playCount->SetText(std::to_string(player->playCount));
    kilCount->SetText(std::to_string(player->killCount));
    coinCount->SetText(std::to_string(player->coinCount));
    DeathCount->SetText(std::to_string(player->deathCount));
    // A player without games or without wins gets "0%" here, and the two counts are logged.
    winPercent->SetText(Percentage(player->victoryCount, "VictoryCount", player->playCount, "PlayCount"));
    attackSuccessPercent->SetText(
        Percentage(player->attackSuccessCount, "AttackSuccessCount", player->attackTryCount, "AttackTryCount"));
    Log::Info("RankUI Init");
}
