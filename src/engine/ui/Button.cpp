/*
 * Turns touches into events and works out how buttons and toggles look. A press and its release
 * keep `pressed_`, and CurrentLook combines that with the enabled state and the hover into a Look,
 * without touching the sprite's own name. Toggle adds its on state to both paths: a click flips
 * it, and the look may swap in another sprite.
 */
#include "engine/ui/Button.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Description.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// From a source of its own, because the click may be the end of the button and of its scene.
void PlayClick(Ref<AudioClip> sound) {
    // Made at the first click with a sound and reused; the check makes another should the Ref have
    // become empty.
    static Ref<AudioSource> source;
    if (!source) {
        source = SceneObject::Create("@Clicks")->Add<AudioSource>();
        source->sceneObject->MakePersistent();
    }
    source->PlayOneShot(sound, Ui::ClickVolume());
}

// A sprite drawn for the state keeps its own colours. Without one the tint marks the state, so an
// empty pressedSprite leaves the normal sprite darkened by pressedColor.
Look StateLook(const std::string& sprite, const Color& tint) {
    return {sprite, sprite.empty() ? tint : kWhite};
}

}  // namespace

REGISTER_TYPE(Button, Control);

void Button::Describe(Description<Button>& type) {
    type.Field("onClick", &Button::onClick)
        .Field("onPress", &Button::onPress)
        .Field("sprites", &Button::SetAuthoredStateSprites)
        .Field("hoverSprite", &Button::hoverSprite)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("disabledSprite", &Button::disabledSprite)
        .Field("hoverColor", &Button::hoverColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("disabledAlpha", &Button::disabledAlpha)
        .Field("disabledTextColor", &Button::disabledTextColor)
        .Field("pressedScale", &Button::pressedScale)
        .Field("sound", &Button::sound);
}

// With the state names empty, StateLook falls back on the tints, so the states still look
// different.
void Button::SetAllSprites(const std::string& name) {
    SetNormalSprite(name);
    hoverSprite = pressedSprite = disabledSprite = SpriteName();
}

void Button::SetStateSprites(const std::string& stem) {
    SetNormalSprite(stem + "_n");
    hoverSprite = stem + "_h";
    pressedSprite = stem + "_p";
    disabledSprite = stem + "_d";
}

// SetNormalSprite uses the Sprite unchecked, so a missing one is reported as a content error
// first. The object must therefore have its Sprite before this field is read.
void Button::SetAuthoredStateSprites(const std::string& stem) {
    if (!GetSprite()) throw ContentError("the object has no Sprite");
    for (const char* state : {"_n", "_h", "_p", "_d"}) SpriteName().ReadJson(stem + state, sceneObject);
    SetStateSprites(stem);
}

void Button::OnPress(const Pointer& /*pointer*/) {
    pressed_ = true;
    onPress();
}

void Button::OnClick() {
    // The sound goes first, as a handler of onClick may destroy this button and its members.
    if (sound) PlayClick(sound);
    onClick();
}

Look Button::CurrentLook(bool hovered) {
    Look look;
    // Disabled outranks pressed, and pressed outranks hovered, so a button that is disabled under
    // a finger shows it at once.
    if (!IsEnabled()) {
        look = StateLook(disabledSprite, disabledColor);
        look.contentAlpha = disabledAlpha;
        look.textColor = disabledTextColor;
    } else if (pressed_) {
        look = StateLook(pressedSprite, pressedColor);
        look.scale = pressedScale;
    } else if (hovered) {
        look = StateLook(hoverSprite, hoverColor);
    }
    return look;
}

REGISTER_TYPE(Toggle, Button);

void Toggle::Describe(Description<Toggle>& type) {
    type.Field("on", &Toggle::on_)
        .Field("onChange", &Toggle::onChange)
        .Field("mark", &Toggle::mark)
        .Field("onSprite", &Toggle::onSprite);
}

// The described value goes straight into `on_`, past SetOn, so the mark is brought in line here,
// without raising onChange.
void Toggle::OnWake() {
    if (mark) mark->SetActive(on_);
}

void Toggle::SetOn(bool on) {
    // Also ends the loop when a handler of onChange sets the same value again.
    if (on == on_) return;
    on_ = on;
    if (mark) mark->SetActive(on);
    onChange(on);
}

void Toggle::OnClick() {
    // Flipped first, so that handlers of onClick see the new state; onChange is raised before
    // onClick.
    SetOn(!on_);
    Button::OnClick();
}

Look Toggle::CurrentLook(bool hovered) {
    Look look = Button::CurrentLook(hovered);
    // Replaces the sprite of whichever state applies, disabled included, but keeps that state's
    // tint, scale and alpha.
    if (on_ && !onSprite.empty()) look.sprite = onSprite;
    return look;
}

}  // namespace engine
