/*
 * Finds installed fonts with fontconfig, measures and renders characters with FreeType, and packs
 * the images into texture pages. A request passes two caches: Typefaces settles which face has a
 * character in a given weight, and GlyphStore renders each key once and remembers its place on a
 * page. Has and Advance need only the first. The reference that Rasterised returns points into the
 * store, so it ends with ForgetGlyphs, or with a Trim that calls it; the faces stay loaded.
 */
#include "engine/ui/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine::Fonts {
namespace {

// In order of preference, as Search takes the first face that has the character.
constexpr std::array kFamilies{"Play", "NanumBarunGothic", "NanumGothic"};
// FreeType counts in 64ths of a pixel.
constexpr int kFixedOne = 64;
constexpr int kOutlineShare = 12;
constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 4;
constexpr int kGap = 2;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Fontconfig answers with the closest font it knows, so a family that is not installed can yield
// the file of another. No match gives an empty name.
std::string FileOf(FcConfig* config, const std::string& fontName) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(fontName.c_str())), FcPatternDestroy);
    // FcFontMatch expects both substitutions first: they apply the configured rules and fill in
    // what the name left open.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The pattern owns this text, so it is copied into the result before `match` is destroyed.
    return reinterpret_cast<const char*>(file);
}

struct Shape {
    FT_Face face;
    // 0 is the box that stands for a missing character.
    FT_UInt index;
    // As a share of the font size, so one entry serves all sizes.
    float advance;
};

class Typefaces {
public:
    static Typefaces& Get() {
        static Typefaces typefaces;
        return typefaces;
    }

    FT_Library Library() const { return library_.get(); }

    const Shape& Find(char32_t character, bool bold) {
        // Inserts only for a new key, so each character and weight is searched once. References
        // into a map stay valid as it grows.
        const auto [entry, isNew] = shapes_.try_emplace({character, bold});
        if (isNew) entry->second = Search(character, bold ? bold_ : regular_);
        return entry->second;
    }

private:
    Typefaces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
        // Handed over at once, so that FreeType is shut down if something below throws.
        library_.reset(library);
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        for (const std::string family : kFamilies) {
            Open(FileOf(config.get(), family + ":regular:fontformat=TrueType"), regular_);
            Open(FileOf(config.get(), family + ":bold:fontformat=TrueType"), bold_);
        }
        // Search falls back on the first face of a list, so neither list may be empty.
        if (regular_.empty() || bold_.empty()) throw std::runtime_error("no font is installed");
    }

    void Open(const std::string& file, std::vector<FT_Face>& faces) const {
        FT_Face face = nullptr;
        // A file that won't open or has no scalable outlines is skipped; the constructor checks
        // that something remains.
        if (FT_New_Face(Library(), file.c_str(), 0, &face) == 0 && FT_IS_SCALABLE(face)) faces.push_back(face);
    }

    static Shape Search(char32_t character, const std::vector<FT_Face>& faces) {
        const auto found = std::find_if(faces.begin(), faces.end(),
                                        [character](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; });
        // When no face has the character, the first one supplies its index 0.
        FT_Face face = found == faces.end() ? faces.front() : *found;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        // Unscaled, so in the font's own units: an advance of 550 with 1000 units to the em gives
        // 0.55.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    // It owns the faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> regular_;
    std::vector<FT_Face> bold_;
    std::map<std::pair<char32_t, bool>, Shape> shapes_;
};

// Swaps the glyph for its outer border, which fills as a shape grown by the radius, in 64ths of a
// pixel. Without a stroker the glyph stays as it was.
void Fatten(FT_Glyph& glyph, FT_Fixed radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Typefaces::Get().Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

// White with the coverage as alpha, inside a clear rim that keeps filtering from reaching the neighbours.
std::vector<std::uint8_t> PixelsOf(const FT_Bitmap& bitmap, glm::ivec2 size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4, 0xFF);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool inside = x >= kGap && y >= kGap && x < size.x - kGap && y < size.y - kGap;
            // Pixel (kGap, kGap) takes the bitmap's first byte. Rows are `pitch` bytes apart,
            // which can be more than the width.
            pixels[(y * size.x + x) * 4 + 3] = inside ? bitmap.buffer[(y - kGap) * bitmap.pitch + x - kGap] : 0;
        }
    }
    return pixels;
}

// Glyphs packed into textures, shelf by shelf.
class GlyphStore {
public:
    const Glyph& Find(const GlyphKey& key) {
        const auto [entry, isNew] = glyphs_.try_emplace(key);
        // Failures are kept too: a glyph that can't be rendered stays empty until the store is
        // dropped.
        if (isNew) entry->second = Rasterise(key);
        return entry->second;
    }

    std::size_t PageCount() const { return pages_.size(); }

private:
    Glyph Rasterise(const GlyphKey& key) {
        const Shape& shape = Typefaces::Get().Find(key.character, key.bold);
        // Multiplied before dividing, so that fractions of a pixel survive. The zero resolutions
        // below mean 72 dpi to FreeType, where a point is a pixel.
        const int size = key.size * kFixedOne / kSubpixels;
        FT_Glyph glyph = nullptr;
        if (FT_Set_Char_Size(shape.face, 0, size, 0, 0) != 0 ||
            FT_Load_Glyph(shape.face, shape.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(shape.face->glyph, &glyph) != 0) {
            return {};
        }
        // A twelfth of the size, but at least a pixel: 24 pixels are 1536 units and give 128,
        // which is 2 pixels.
        if (key.outline) Fatten(glyph, std::max(kFixedOne, size / kOutlineShare));
        FT_Vector shift{key.shift * kFixedOne / kSubpixels, 0};
        // On success the bitmap replaces the outline, which is freed; on failure `glyph` is still
        // the outline. Either way there is one glyph left to release, and the cast below holds
        // only after success.
        const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/1) == 0;
        Glyph stored = drawn ? Store(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Glyph{};
        FT_Done_Glyph(glyph);
        return stored;
    }

    Glyph Store(const FT_BitmapGlyphRec& glyph) {
        const glm::ivec2 size = glm::ivec2(glyph.bitmap.width, glyph.bitmap.rows) + 2 * kGap;
        // Blank characters such as the space have no pixels and take no room on a page.
        if (glyph.bitmap.width == 0 || size.x > kPageSide || size.y > kPageSide) return {};
        // Must come before pages_.back() is used, as it may add the page.
        const glm::ivec2 corner = Reserve(size);
        pages_.back()->Write(corner.x, corner.y, size.x, size.y, PixelsOf(glyph.bitmap, size));

        // One pixel of the rim is drawn, so that a turned glyph has soft edges.
        const Vector2 drawnSize = size - 2;
        const Vector2 uvCorner = corner + 1;
        // `left` and `top` lead from the pen to the bitmap's corner, with y up. The rim moves that
        // corner 2 outward and its undrawn pixel 1 back: left 1 and top 9 give (0, 10).
        const Vector2 topLeft(glyph.left - kGap + 1, glyph.top + kGap - 1);
        return {pages_.back().get(),
                {uvCorner / Vector2(kPageSide), (uvCorner + drawnSize) / Vector2(kPageSide)},
                {topLeft - Vector2(0, drawnSize.y), topLeft + Vector2(drawnSize.x, 0)}};
    }

    glm::ivec2 Reserve(glm::ivec2 size) {
        // A full shelf ends here, and the next begins past its tallest glyph.
        if (pen_.x + size.x > kPageSide) pen_ = {0, shelfEnd_};
        // Only the last page is filled; room left on earlier ones is not used again.
        if (pages_.empty() || pen_.y + size.y > kPageSide) {
            pages_.push_back(std::make_unique<Texture>());
            pages_.back()->Create(kPageSide, kPageSide);
            pen_ = {};
            shelfEnd_ = 0;
        }
        const glm::ivec2 corner = pen_;
        pen_.x += size.x;
        shelfEnd_ = std::max(shelfEnd_, pen_.y + size.y);
        return corner;
    }

    std::map<GlyphKey, Glyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> pages_;
    glm::ivec2 pen_;
    // Where the next shelf starts: the far edge of the tallest glyph so far.
    int shelfEnd_ = 0;
};

GlyphStore store;

}  // namespace

bool Has(char32_t character, bool bold) {
    return Typefaces::Get().Find(character, bold).index != 0;
}

float Advance(char32_t character, bool bold) {
    return Typefaces::Get().Find(character, bold).advance;
}

const Glyph& Rasterised(const GlyphKey& key) {
    return store.Find(key);
}

void Trim() {
    // Drops every page at once, those in use included; glyphs are rendered again when next asked
    // for.
    if (store.PageCount() > kMostPages) ForgetGlyphs();
}

void ForgetGlyphs() {
    // Glyphs and pages go together, as each stored glyph refers to its page.
    store = {};
}

}  // namespace engine::Fonts
