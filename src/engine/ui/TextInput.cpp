/*
 * Edits the text of a label with the keyboard, for one field at a time. The label holds the text
 * and, while the field has the focus, an editing record with the caret and the composition.
 * OnUpdate reads the keys; typing and deleting go through Replace, which moves the caret and
 * raises onChange. SetFocus takes the focus from the field that had it and sets up or drops the
 * record.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/platform/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

Ref<TextInput> focus;

}  // namespace

REGISTER_TYPE(TextInput, Control);

void TextInput::Describe(Description<TextInput>& type) {
    type.Field("onChange", &TextInput::onChange)
        .Field("onSubmit", &TextInput::onSubmit)
        .Field("label", &TextInput::label)
        .Field("placeholder", &TextInput::placeholder)
        .Field("limit", &TextInput::limit)
        .Field("focusSprite", &TextInput::focusSprite);
}

void TextInput::OnWake() {
    label->literal = true;
    label->wrap = false;
}

const std::string& TextInput::Text() const {
    return label->Text();
}

void TextInput::SetText(const std::string& text) {
    Replace(0, Text().size(), text);
}

bool TextInput::HasFocus() const {
    return focus.Get() == this;
}

void TextInput::SetFocus(bool focused) {
    if (focused == HasFocus()) return;
    if (focused) {
        if (focus) focus->SetFocus(false);
        focus = this;
        label->editing = Label::Editing{Text().size()};
    } else {
        // Cleared first, so that a listener of onChange that calls SetFocus(false) during the
        // Insert does nothing. The editing record goes last, as Insert needs its caret.
        focus = nullptr;
        // A syllable that is still being composed has been typed, as far as the player is concerned.
        if (label && IsRunning()) Insert(std::exchange(label->editing->composition, {}));
        if (label) label->editing.reset();
    }
    Input::SetTextFocus(focused);
}

void TextInput::OnPress(const Pointer& /*pointer*/) {
    SetFocus(true);
}

Look TextInput::CurrentLook(bool /*hovered*/) {
    return HasFocus() ? Look{focusSprite} : Look{};
}

void TextInput::OnUpdate() {
    if (HasFocus()) ReadKeyboard();
    // Asked again, since Return in ReadKeyboard may have given the focus up.
    if (HasFocus() && WasTouchedElsewhere()) SetFocus(false);
    if (placeholder) placeholder->SetActive(Text().empty() && (!HasFocus() || label->editing->composition.empty()));
}

bool TextInput::WasTouchedElsewhere() const {
    return std::any_of(Input::Touches().begin(), Input::Touches().end(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && Ui::ControlAt(touch.position).Get() != this;
    });
}

void TextInput::ReadKeyboard() {
    // Good until SetFocus(false) resets editing, so it is not used after that.
    std::size_t& caret = label->editing->caret;
    // The label's text may have been set directly.
    caret = std::min(caret, Text().size());
    label->editing->composition = Input::Composition();

    if (Input::WentDown(Key::Left)) caret = Utf8::Previous(Text(), caret);
    if (Input::WentDown(Key::Right)) caret = Utf8::Next(Text(), caret);
    if (Input::WentDown(Key::Home)) caret = 0;
    if (Input::WentDown(Key::End)) caret = Text().size();

    // Typed text wins over Backspace and Delete in the same frame.
    if (!Input::TypedText().empty()) {
        Insert(Input::TypedText());
    } else if (Input::WentDown(Key::Backspace)) {
        Replace(Utf8::Previous(Text(), caret), caret, {});
    } else if (Input::WentDown(Key::Delete)) {
        Replace(caret, Utf8::Next(Text(), caret), {});
    }
    if (Input::WentDown(Key::Return)) {
        // Comes before onSubmit because it adds a syllable still being composed, so listeners see
        // the whole text.
        SetFocus(false);
        onSubmit();
    }
}

void TextInput::Insert(std::string_view typed) {
    std::string accepted;
    int length = Utf8::Length(Text());
    // The limit counts characters: with 5, "abcd" takes one of "xyz". Take moves the offset on,
    // also past control characters, which are left out and not counted.
    for (std::size_t offset = 0; offset < typed.size() && (limit == 0 || length < limit);) {
        const std::size_t start = offset;
        if (Utf8::Take(typed, offset) < ' ') continue;
        accepted += typed.substr(start, offset - start);
        ++length;
    }
    const std::size_t caret = std::min(label->editing->caret, Text().size());
    Replace(caret, caret, accepted);
}

// In "abc", replacing 1 to 2 with "xy" gives "axyc" and, with the focus, puts the caret at 3. The
// limit is not applied here, so SetText can exceed it.
void TextInput::Replace(std::size_t from, std::size_t to, const std::string& replacement) {
    std::string text = Text();
    text.replace(from, to - from, replacement);
    if (label->editing) label->editing->caret = from + replacement.size();
    if (text == Text()) return;
    label->SetText(std::move(text));
    onChange();
}

}  // namespace engine
