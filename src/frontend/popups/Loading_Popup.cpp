/*
 * Shows a loading screen with a random picture and a progress bar. Init binds the widgets and
 * requests the picture; its arrival sets IsInit and starts the routine that copies the scene's
 * progress to the bar.
 */
#include "frontend/popups/Loading_Popup.h"

#include "engine/content/Description.h"
#include "engine/core/Random.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/managers/BaseScene.h"
#include "foundation/managers/Managers.h"

namespace {

enum class Progressbar { ProgressBarBG };
enum class Sprites { ProgressBarFG_Sprite };
enum class Labels { Loading_Label };
enum class Textures { BG_Texture };

// Their addresses are their numbers, from 0.
constexpr int kPictureCount = 9;

}  // namespace

REGISTER_TYPE(Loading_Popup, UI_Popup);

std::string Loading_Popup::AnyPicture() {
    // Range leaves out its upper bound, so the addresses run from "0" to "8".
    return std::to_string(Random::Looks().Range(0, kPictureCount));
}

void Loading_Popup::Init() {
    UI_Popup::Init();
    Bind<ProgressBar, Progressbar>();
    Bind<Sprite, Sprites>();
    Bind<Label, Labels>();
    Bind<Picture, Textures>();
    Managers::Resource().LoadAsync<Texture>(AnyPicture(), this, [this](Ref<Texture> picture) {
        GetTexture(Textures::BG_Texture)->texture = picture;
        IsInit = true;
        StartRoutine(CoRunLoadAnimation());
    });
}

void Loading_Popup::OnClose() {
    // IsInit tells whether the loaded picture was put in place, and so whether there is one to
    // release.
    if (IsInit) Managers::Resource().Release(GetTexture(Textures::BG_Texture)->texture);
}

Routine Loading_Popup::CoRunLoadAnimation() {
    const Ref<ProgressBar> bar = Get<ProgressBar>(Progressbar::ProgressBarBG);
    // Read once, so the bar stays with this scene. Without one, the bar is full at once.
    const Ref<BaseScene> scene = Managers::Scene().CurrentScene();
    while (scene && !scene->IsDone()) {
        bar->SetValue(scene->Progress());
        co_await NextFrame();
    }
    bar->SetValue(1);
}
