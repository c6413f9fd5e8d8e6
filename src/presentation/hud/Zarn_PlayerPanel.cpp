/*
 * Fills one player's card: Init ties it to a player and makes it visible, and later calls replace
 * the picture, the points and the slot icons. A change of points also starts a short pop of the
 * label, guarded by isAnimationDone.
 */
#include "presentation/hud/Zarn_PlayerPanel.h"

#include "engine/content/Description.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "match/Zarn_PlayerInfo.h"
#include "match/Zarn_PlayerManager.h"

REGISTER_TYPE(Zarn_PlayerPanel, Component);

void Zarn_PlayerPanel::Describe(Description<Zarn_PlayerPanel>& type) {
    type.Field("moduleSprites", &Zarn_PlayerPanel::moduleSprites)
        .Field("moduleActiveEffects", &Zarn_PlayerPanel::moduleActiveEffects)
        .Field("charIcon", &Zarn_PlayerPanel::charIcon)
        .Field("IDLabel", &Zarn_PlayerPanel::IDLabel)
        .Field("pointLabel", &Zarn_PlayerPanel::pointLabel);
}

void Zarn_PlayerPanel::Init(Ref<Zarn_PlayerInfo> player) {
    ownerPlayer = player;
    IDLabel->SetText(Label::Escape(player->nickName));
    // A card is authored transparent, so that a seat that nobody takes shows nothing.
    sceneObject->Get<Widget>()->SetAlpha(1);
}

void Zarn_PlayerPanel::SetPicture(int playerNumber) {
    const Ref<Zarn_PlayerInfo> player = Zarn_PlayerManager::S->GetPlayerByPlayerNumber(playerNumber);
    if (!player) return;
    // The valid types run from Zarn up to, but not including, Max. Others leave the icon as it
    // was.
    if (player->robotType < RobotType::Zarn || player->robotType >= RobotType::Max) {
        Log::Error("Player panel Init Error!");
        return;
    }
    const std::string picture = EnumName(player->robotType) + "Pic";
    // For the robot Zarn the local player gets "Player_ZarnPic", a computer "ZarnPic_Gray" and
    // anyone else "ZarnPic".
    if (playerNumber == Zarn_PlayerManager::S->myPlayerNumber) {
        charIcon->SetName("Player_" + picture);
    } else {
        charIcon->SetName(player->IsComputer() ? picture + "_Gray" : picture);
    }
}

void Zarn_PlayerPanel::RenewPoint(int VP) {
    if (!sceneObject->IsActive()) return;
    pointLabel->SetText(std::to_string(VP));
    // The number changes at once, but a running pop is not restarted: a second one would take the
    // enlarged scale for the resting one and leave the label too large.
    if (isAnimationDone) StartRoutine(PopPoints());
}

void Zarn_PlayerPanel::ModuleIconChange(int slotNumber, Card card) {
    moduleSprites.at(slotNumber)->SetName(card == Card::NONE ? kEmptySlotSprite : EnumName(card));
}

Routine Zarn_PlayerPanel::PopPoints() {
    constexpr float kSettleShare = 0.1F;
    constexpr Color kYellow{1, 0.92F, 0.016F};
    isAnimationDone = false;
    const Ref<SceneObject> label = pointLabel->sceneObject;
    const Vector3 restingScale = label->LocalScale();
    label->SetLocalScale(restingScale * 2.0F);
    pointLabel->SetColor(kYellow);
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) <= 1;) {
        // Each frame covers a tenth of what remains, so a resting scale of 1 goes 2, 1.9, 1.81. It
        // only approaches the end values, which is why they are set exactly after the loop.
        label->SetLocalScale(Lerp(label->LocalScale(), restingScale, kSettleShare));
        pointLabel->SetColor(Lerp(pointLabel->GetColor(), kWhite, kSettleShare));
        co_await NextFrame();
    }
    label->SetLocalScale(restingScale);
    pointLabel->SetColor(kWhite);
    isAnimationDone = true;
}
