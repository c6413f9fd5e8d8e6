// A one-line text field. A touch gives it the keyboard; Return or a touch elsewhere takes it away.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Label;

class TextInput : public Control {
public:
    static void Describe(Description<TextInput>& type);

    Event<> onChange;
    // On Return.
    Event<> onSubmit;
    // Holds the text, and shows it without markup.
    Ref<Label> label;
    // Active exactly while there is no text.
    Ref<SceneObject> placeholder;
    // In characters; 0 for none.
    int limit = 0;
    SpriteName focusSprite;

    const std::string& Text() const;
    // Raises onChange if this changes it.
    void SetText(const std::string& text);

    bool HasFocus() const;
    void SetFocus(bool focused);

    void OnPress(const Pointer& pointer) override;
    Look CurrentLook(bool hovered) override;

private:
    void OnWake() override;
    void OnDisable() override { SetFocus(false); }
    void OnUpdate() override;
    bool WasTouchedElsewhere() const;
    void ReadKeyboard();
    void Insert(std::string_view typed);
    // Between byte offsets.
    void Replace(std::size_t from, std::size_t to, const std::string& replacement);
};

}  // namespace engine
