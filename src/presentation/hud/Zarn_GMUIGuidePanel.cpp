/*
 * Shows a localized guide text over its backing sprite, and banners made from a prefab, one at a
 * time. Showing and hiding the text both pass through SetTextShown, which stops a running fade and
 * restores full opacity, so a new message never inherits a half-faded one. The banner is separate
 * from that state: it is a child object, replaced by the next.
 */
#include "presentation/hud/Zarn_GMUIGuidePanel.h"

#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "foundation/managers/Managers.h"
#include "match/GameController.h"
#include "presentation/hud/Zarn_SpriteAnimationMSG.h"

REGISTER_TYPE(Zarn_GMUIGuidePanel, Component);

void Zarn_GMUIGuidePanel::Describe(Description<Zarn_GMUIGuidePanel>& type) {
    type.Field("guideTexture", &Zarn_GMUIGuidePanel::guideTexture)
        .Field("spriteAnimationPrefab", &Zarn_GMUIGuidePanel::spriteAnimationPrefab)
        .Field("guideText", &Zarn_GMUIGuidePanel::guideText)
        .Field("guidePanel", &Zarn_GMUIGuidePanel::guidePanel);
}

void Zarn_GMUIGuidePanel::ShowGuideTextMSG(GuideMSGType msgType, bool isNeedFadeOut) {
    if (GameController::PhaseType() == Define::Phase::GameOver) return;
    // This comes before the fade is started, since it stops whatever fade_ holds.
    SetTextShown(true);
    shown_ = msgType;
    guideText->SetText(Localized("GuideMSG_" + EnumName(msgType)));
    if (isNeedFadeOut) fade_ = StartRoutine(FadeOutText());
}

void Zarn_GMUIGuidePanel::HideGuideText() {
    SetTextShown(false);
}

void Zarn_GMUIGuidePanel::HideGuideText(GuideMSGType msgType) {
    // The last type is kept after hiding, so a repeated call merely hides again.
    if (shown_ == msgType) HideGuideText();
}

void Zarn_GMUIGuidePanel::ShowSpriteAnimationMSG(GuideMSGType msgType, bool isNeedFadeOut) {
    if (banner_) banner_->Destroy();
    banner_ = spriteAnimationPrefab->Instantiate(sceneObject);
    banner_->Get<Zarn_SpriteAnimationMSG>()->SetMSG(msgType, isNeedFadeOut);
}

void Zarn_GMUIGuidePanel::SetTextShown(bool shown) {
    fade_.Stop();
    SetTextAlpha(1);
    guideText->sceneObject->SetActive(shown);
    guideTexture->sceneObject->SetActive(shown);
}

void Zarn_GMUIGuidePanel::SetTextAlpha(float alpha) {
    guideText->SetAlpha(alpha);
    guideTexture->SetAlpha(alpha);
}

Routine Zarn_GMUIGuidePanel::FadeOutText() {
    constexpr float kReadingSeconds = 2;
    co_await WaitSeconds(kReadingSeconds);
    // After two seconds at full opacity the alpha falls over one more: 0.25 s into the fade it is
    // 0.75.
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < 1;) {
        SetTextAlpha(1 - Time::Since(start));
        co_await NextFrame();
    }
    HideGuideText();
}
