/*
 * Keeps a value and shows it as a sprite's fill and a thumb's place. Slider turns a press or a
 * drag into SetValue, which raises onChange.
 */
#include "engine/ui/Slider.h"

#include "engine/content/Description.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Sprite.h"

namespace engine {

REGISTER_TYPE(ProgressBar, Control);
REGISTER_TYPE(Slider, ProgressBar);

void ProgressBar::Describe(Description<ProgressBar>& type) {
    type.Field("value", &ProgressBar::value_)
        .Field("onChange", &ProgressBar::onChange)
        .Field("fill", &ProgressBar::fill)
        .Field("thumb", &ProgressBar::thumb);
}

void ProgressBar::SetValue(float value) {
    // In a bar without width OnDrag can divide 0 by 0; that NaN becomes 0 here.
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (value == value_) return;
    value_ = value;
    ShowValue();
    // Comes last, so that listeners find the new value stored and shown.
    onChange(value);
}

void ProgressBar::ShowValue() {
    if (fill) fill->fillAmount = value_;
    if (thumb) thumb->GetOrAdd<Anchor>()->at.x = value_;
}

void Slider::OnDrag(const Pointer& pointer) {
    SetValue((pointer.position.x - pointer.rect.min.x) / pointer.rect.Size().x);
}

Look Slider::CurrentLook(bool /*hovered*/) {
    constexpr float kDisabledAlpha = 0.5F;
    return {.contentAlpha = IsEnabled() ? 1 : kDisabledAlpha};
}

}  // namespace engine
