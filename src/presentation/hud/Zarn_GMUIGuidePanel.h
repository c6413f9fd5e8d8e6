// Tells the player what the match expects now, and shows its large banners.
#pragma once

#include "foundation/Common.h"
#include "presentation/hud/MessageTypes.h"

namespace engine {
class Label;
class Panel;
class Sprite;
class Template;
}  // namespace engine

class Zarn_GMUIGuidePanel : public Component {
public:
    static void Describe(Description<Zarn_GMUIGuidePanel>& type);

    Ref<Sprite> guideTexture;
    Ref<Template> spriteAnimationPrefab;
    Ref<Label> guideText;
    Ref<Panel> guidePanel;

    // Replaces the text before it, and that one's fade.
    void ShowGuideTextMSG(GuideMSGType msgType, bool isNeedFadeOut);
    void HideGuideText();
    // Hides the text only while it is still this one, so that a later message stays.
    void HideGuideText(GuideMSGType msgType);
    // Without the fade, a banner stays until the scene ends. A banner still showing makes way for the new one, so that
    // the last round's banner never shows through the victory.
    void ShowSpriteAnimationMSG(GuideMSGType msgType, bool isNeedFadeOut);

private:
    void SetTextShown(bool shown);
    void SetTextAlpha(float alpha);
    Routine FadeOutText();

    RoutineHandle fade_;
    GuideMSGType shown_ = GuideMSGType::RobotSetup;
    Ref<SceneObject> banner_;
};
