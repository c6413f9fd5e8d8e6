// From a text with markup to lines of letters that fit a box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Letter {
    char32_t character;
    // Of its first byte in the text.
    std::size_t offset;
    // Given by markup.
    std::optional<Color> color;
    // As a share of the font size.
    float advance = 0;
};

std::vector<Letter> ReadLetters(std::string_view text, bool literal);

struct TextRequest {
    std::string text;
    // A side of 0 sets no limit.
    Vector2 box;
    int fontSize;
    bool bold;
    bool wrap;
    bool literal;

    bool operator==(const TextRequest&) const = default;
};

struct TextLayout {
    // As a share of the font size.
    static constexpr float kLineHeight = 1.25F;
    // A text that must shrink further than this is a flaw.
    static constexpr int kLegibleSize = 22;

    struct Line {
        std::vector<Letter> letters;
        // As a share of the font size.
        float width = 0;
    };

    explicit TextLayout(TextRequest textRequest);

    Vector2 Size() const;

    TextRequest request;
    std::vector<Line> lines;
    int fontSize;
    // It did not fit at any size, and ends in an ellipsis.
    bool isCut = false;
};

}  // namespace engine
