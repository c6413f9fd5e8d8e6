// The typefaces: Play, and Nanum for what Play lacks. They are opened when the first text is measured.
//
// Measures are free of hinting, so a text breaks in the same places in every window. Glyphs are rasterised for the
// size and the fraction of a pixel at which they are drawn.
#pragma once

#include <compare>

#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;

namespace Fonts {

bool Has(char32_t character, bool bold);
// As a share of the font size.
float Advance(char32_t character, bool bold);

// Sizes and positions are told apart to this part of a pixel.
constexpr int kSubpixels = 3;

struct GlyphKey {
    char32_t character;
    bool bold;
    // Fattened, to lie behind the glyph proper.
    bool outline;
    // Both in subpixels.
    int size;
    int shift;

    // clang-tidy 14 takes the 0 that a defaulted comparison compares with for a null pointer.
    auto operator<=>(const GlyphKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

struct Glyph {
    Ref<Texture> texture;
    Rect uv;
    // In pixels from the pen on the baseline.
    Rect rect;
};

// Good until the next call of one of the two below.
const Glyph& Rasterised(const GlyphKey& key);
// Between pictures: starts afresh when the glyphs have come to fill too many textures.
void Trim();
void ForgetGlyphs();

}  // namespace Fonts

}  // namespace engine
