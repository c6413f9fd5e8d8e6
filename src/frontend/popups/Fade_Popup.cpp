/*
 * Fades its object between clear and dark after a delay, and sets IsDone at the end. Starting a
 * fade stops the one before, so two routines do not fight over the alpha.
 */
#include "frontend/popups/Fade_Popup.h"

#include "engine/content/Description.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"

namespace {

enum class Sprites { Dark_Sprite };

}  // namespace

REGISTER_TYPE(Fade_Popup, UI_Popup);

void Fade_Popup::Init() {
    UI_Popup::Init();
    Bind<Sprite, Sprites>();
}

void Fade_Popup::StartFade(Routine fade) {
    IsDone = false;
    IsStartRightAway = false;
    fade_.Stop();
    fade_ = StartRoutine(std::move(fade));
}

Routine Fade_Popup::Fade(float from, float to, float time, float delayTime) {
    const Time::FrameNumber asked = Time::Frame();
    co_await WaitUntil([&] { return IsStartRightAway || Time::Since(asked) >= delayTime; });
    for (const Time::FrameNumber start = Time::Frame(); Time::Since(start) < time;) {
        Ui::SetAlpha(sceneObject, Lerp(from, to, Time::Since(start) / time));
        co_await NextFrame();
    }
    // The loop ends without drawing the final value, and with a time of 0 it does not run.
    Ui::SetAlpha(sceneObject, to);
    IsDone = true;
}
