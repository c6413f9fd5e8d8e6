// Buttons and toggles. SetEnabled(false) makes one show its disabled state and ignore touches.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Sprite.h"

namespace engine {

class AudioClip;

class Button : public Control {
public:
    static void Describe(Description<Button>& type);

    Event<> onClick;
    // As the finger comes down.
    Event<> onPress;

    // The normal state is the object's sprite as it is. The others are drawn in its place where they are named, and
    // never change its name.
    SpriteName hoverSprite, pressedSprite, disabledSprite;
    // These multiply the widget's colour in a state that has no sprite of its own.
    Color hoverColor{1.15F, 1.15F, 1.15F}, pressedColor{0.8F, 0.8F, 0.8F}, disabledColor{0.55F, 0.55F, 0.55F};
    // Of the caption and whatever else is below the object.
    float disabledAlpha = 0.5F;
    // For a caption whose own colour would be lost on the disabled sprite.
    std::optional<Color> disabledTextColor;
    float pressedScale = 0.96F;
    Ref<AudioClip> sound;

    // The sprite of the button's object, if it has one.
    Ref<Sprite> GetSprite() const { return sceneObject->Get<Sprite>(); }
    void SetNormalSprite(const std::string& name) { GetSprite()->SetName(name); }
    // One sprite for all four states.
    void SetAllSprites(const std::string& name);
    // The four sprites named by the stem and "_n", "_h", "_p" and "_d".
    void SetStateSprites(const std::string& stem);

    void OnPress(const Pointer& pointer) override;
    void OnRelease() override { pressed_ = false; }
    void OnClick() override;
    Look CurrentLook(bool hovered) override;

private:
    void SetAuthoredStateSprites(const std::string& stem);

    bool pressed_ = false;
};

class Toggle : public Button {
public:
    static void Describe(Description<Toggle>& type);

    Event<bool> onChange;
    // Active exactly while the toggle is on.
    Ref<SceneObject> mark;
    // Drawn in place of the object's sprite while the toggle is on.
    SpriteName onSprite;

    bool IsOn() const { return on_; }
    // Raises onChange if this changes it.
    void SetOn(bool on);

    void OnClick() override;
    Look CurrentLook(bool hovered) override;

private:
    void OnWake() override;

    bool on_ = false;
};

}  // namespace engine
