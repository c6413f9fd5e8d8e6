// Text, in Latin or Hangul. It wraps at the widget's width and shrinks until it fits; a side of 0 grows with the text.
//
// Markup: "[FF0000]" opens a colour, "[-]" closes it, and "[[" is a "[". Anything else in brackets is shown as written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

struct TextLayout;

class Label : public Widget {
public:
    static void Describe(Description<Label>& type);

    // For putting what a player wrote into a text with markup.
    static std::string Escape(std::string_view text);

    int fontSize = 32;
    bool bold = false;
    Align align = Align::Center;
    bool wrap = true;
    // No markup: for labels that show only what players wrote.
    bool literal = false;
    // None while transparent.
    Color outline = kClear;
    Color shadow = kClear;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Without the markup.
    std::string PlainText() const;

    // What would spoil the text as it is laid out now: a character that no font has, a cut, or illegible shrinking.
    std::vector<std::string> Flaws() const;
    // Where the letters lie as they are laid out now, as shares of the widget's rectangle like those of Rect::At. Empty
    // for no text.
    Rect TextShare() const;

    // For a text field: the caret, as a byte offset into the text, and what an input method is composing there.
    struct Editing {
        std::size_t caret = 0;
        std::string composition;
    };
    std::optional<Editing> editing;

    Vector2 NaturalSize(float width) const override;
    void Draw(Canvas& canvas, const Rect& rect) const override;

private:
    using Cache = std::shared_ptr<const TextLayout>;

    const TextLayout& LaidOut(Vector2 box, Cache& cache) const;

    std::string text_;
    mutable Cache natural_, fitted_;
};

}  // namespace engine
