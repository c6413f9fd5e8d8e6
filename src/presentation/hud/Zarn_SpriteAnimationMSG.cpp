/*
 * Plays one of the match's banners as a sprite animation and, if asked, fades it out and destroys
 * its object. SetMSG picks the frames and size, Play swaps in the frames for the device's language
 * and starts them, and FadeOut then waits for the animation to stop.
 */
#include "presentation/hud/Zarn_SpriteAnimationMSG.h"

#include "engine/content/Description.h"
#include "engine/platform/Application.h"
#include "engine/ui/Atlas.h"

namespace {

const Vector2 kLargeBanner{680, 180};
const Vector2 kSmallBanner{450, 76};

const char* LanguageName(Language language) {
    switch (language) {
        case Language::Korean: return "Korean";
        case Language::German: return "German";
        case Language::French: return "French";
        // Null stands for the authored English frames, which any language not listed here gets
        // too.
        default: return nullptr;
    }
}

// The words are drawn into the frames. The authored ones are English; another language has its own beside them, with
// its name after the prefix ("Victory_German_00" beside "Victory_00").
SpriteFrames InDeviceLanguage(const SpriteFrames& authored) {
    const char* language = LanguageName(Application::SystemLanguage());
    if (!language || authored.names.empty()) return authored;
    const std::string& first = authored.names.front();
    // Cuts off the trailing digits: in "Victory_00" the last other character is at 7, so the first
    // 8 are kept, "Victory_", and German frames are sought under "Victory_German_". A name of
    // digits alone gives an empty prefix, as npos + 1 wraps to 0.
    const std::string prefix = first.substr(0, first.find_last_not_of("0123456789") + 1);
    SpriteFrames translated{Atlas::NamesNumbered(prefix + language + "_")};
    // A banner with no frames in the language falls back to the authored ones rather than showing
    // nothing.
    return translated.names.empty() ? authored : translated;
}

}  // namespace

REGISTER_TYPE(Zarn_SpriteAnimationMSG, Component);

void Zarn_SpriteAnimationMSG::Describe(Description<Zarn_SpriteAnimationMSG>& type) {
    type.Field("fadeTime", &Zarn_SpriteAnimationMSG::fadeTime)
        .Field("exposureTime", &Zarn_SpriteAnimationMSG::exposureTime)
        .Field("ui2dSprite", &Zarn_SpriteAnimationMSG::ui2dSprite)
        .Field("ui2dSpriteAnimation", &Zarn_SpriteAnimationMSG::ui2dSpriteAnimation)
        .Field("DefeatFrames", &Zarn_SpriteAnimationMSG::DefeatFrames)
        .Field("playerControlFrames", &Zarn_SpriteAnimationMSG::playerControlFrames)
        .Field("RoundOverFrames", &Zarn_SpriteAnimationMSG::RoundOverFrames)
        .Field("SuddenDeathFrames", &Zarn_SpriteAnimationMSG::SuddenDeathFrames)
        .Field("VictoryFrames", &Zarn_SpriteAnimationMSG::VictoryFrames);
}

void Zarn_SpriteAnimationMSG::SetMSG(GuideMSGType msgType, bool isNeedFadeOut) {
    switch (msgType) {
        case GuideMSGType::Victory: Play(VictoryFrames, kLargeBanner); break;
        case GuideMSGType::Defeat: Play(DefeatFrames, kLargeBanner); break;
        case GuideMSGType::RoundEnd: Play(RoundOverFrames, kSmallBanner); break;
        case GuideMSGType::SuddenDeath: Play(SuddenDeathFrames, kLargeBanner); break;
        default: Log::Error("sprite animation SetMSG Error");
    }
    // Comes after Play, because FadeOut takes an animation that is not playing for one that has
    // finished. Without a fade, nothing here removes the banner.
    if (isNeedFadeOut) StartRoutine(FadeOut());
}

void Zarn_SpriteAnimationMSG::Play(const SpriteFrames& frames, Vector2 size) const {
    ui2dSprite->SetSize(size);
    ui2dSpriteAnimation->frames = InDeviceLanguage(frames);
    ui2dSpriteAnimation->Play();
}

Routine Zarn_SpriteAnimationMSG::FadeOut() {
    co_await WaitUntil([this] { return !ui2dSpriteAnimation->IsPlaying(); });
    co_await WaitSeconds(exposureTime);
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < fadeTime;) {
        // Alpha drops by one step's seconds each frame, so over the default fadeTime of 1 an
        // opaque banner goes from 1 to about 0.
        ui2dSprite->SetAlpha(ui2dSprite->Alpha() - Time::kStep);
        co_await NextFrame();
    }
    sceneObject->Destroy();
}
