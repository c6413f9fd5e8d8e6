/*
 * Measures a text and paints it. Measuring, checking and drawing all go through LaidOut, which
 * lays the text out again only when the request has changed, so fields can be set at will without
 * telling the label. Draw hands the layout to a TextPainter, which goes over the same letters once
 * for each visible layer, from the shadow up to the text, and asks for glyphs at the pixel size
 * they have on the screen.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <set>

#include "engine/content/Description.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// As shares of the font size. The baseline lies so that capitals are in the middle of their line.
constexpr float kBaselineBelowMiddle = 0.34F;
constexpr float kShadowDrop = 0.08F;
constexpr float kCaretWidth = 0.08F;

constexpr float kLargestGlyphPixels = 256;
constexpr Time::FrameNumber kCaretBlinkFrames = 32;

class TextPainter {
public:
    TextPainter(Canvas& canvas, const TextLayout& layout, const Rect& rect, Align align)
        : canvas_(canvas), layout_(layout), rect_(rect), share_(ShareOf(align)), size_(layout.fontSize) {
        const float pixels = size_ * glm::length(canvas.ToScreen().y);
        // Above the cap a glyph's pixels are stretched: text 512 pixels high is rasterised at 256,
        // and unitsPerPixel_ makes each glyph pixel cover two of the window's.
        const float rasterised = std::min(pixels, kLargestGlyphPixels);
        subpixelSize_ = static_cast<int>(std::lround(rasterised * Fonts::kSubpixels));
        unitsPerPixel_ = size_ / rasterised;
    }

    // Markup's colours show only in the text proper.
    enum class Layer { Shadow, Outline, Text };

    void Paint(Layer layer, const Color& color, bool fattened) const {
        // A size below a sixth of a pixel rounds to 0 subpixels, and there is nothing to
        // rasterise.
        if (color.a <= 0 || subpixelSize_ == 0) return;
        const Vector2 drop(0, layer == Layer::Shadow ? -std::max(size_ * kShadowDrop, unitsPerPixel_) : 0);
        for (std::size_t line = 0; line < layout_.lines.size(); ++line) {
            Vector2 pen = StartOf(line) + drop;
            for (const Letter& letter : layout_.lines[line].letters) {
                const bool marked = layer == Layer::Text && letter.color;
                PaintGlyph(letter.character, pen, marked ? letter.color->WithAlpha(color.a) : color, fattened);
                pen.x += letter.advance * size_;
            }
        }
    }

    // The offset counts bytes in the text as laid out, composition included. Only the first line
    // is searched, and letters that begin before the offset push the caret on.
    void PaintCaret(std::size_t offset, const Color& color) const {
        Vector2 pen = StartOf(0);
        for (const Letter& letter : layout_.lines.front().letters) {
            if (letter.offset < offset) pen.x += letter.advance * size_;
        }
        // From the baseline down to half a font size below the line's middle, so the caret stands
        // centred on the line.
        const Vector2 foot = pen + Vector2(0, (kBaselineBelowMiddle - 0.5F) * size_);
        const Vector2 extent(std::max(kCaretWidth * size_, unitsPerPixel_), size_);
        canvas_.Quad(nullptr, {canvas_.Snapped(foot), canvas_.Snapped(foot + extent)}, {}, color);
    }

private:
    Vector2 StartOf(std::size_t line) const {
        const float top = rect_.max.y - (rect_.Size().y - layout_.Size().y) * (1 - share_.y);
        const float middle = top - (static_cast<float>(line) + 0.5F) * TextLayout::kLineHeight * size_;
        const float spare = rect_.Size().x - layout_.lines[line].width * size_;
        return {rect_.min.x + spare * share_.x, middle - kBaselineBelowMiddle * size_};
    }

    // The glyph's pixels fall on the window's; what is left over of the pen's position is rasterised into it.
    void PaintGlyph(char32_t character, Vector2 pen, const Color& color, bool fattened) const {
        // The pen is moved back by a third of a pixel so that, snapped to the nearest pixel, what
        // remains rounds to 0, 1 or 2 subpixels. A pen at 10.7 snaps to 10 with shift 2; one at
        // 10.9 snaps to 11 with shift 0.
        const Vector2 corner = canvas_.Snapped(pen - Vector2(unitsPerPixel_ * (0.5F - 0.5F / Fonts::kSubpixels), 0));
        const int shift = static_cast<int>(std::lround((pen.x - corner.x) / unitsPerPixel_ * Fonts::kSubpixels));
        const Fonts::Glyph& glyph = Fonts::Rasterised(
            {character, layout_.request.bold, fattened, subpixelSize_, std::clamp(shift, 0, Fonts::kSubpixels - 1)});
        const Rect rect{corner + glyph.rect.min * unitsPerPixel_, corner + glyph.rect.max * unitsPerPixel_};
        canvas_.Quad(glyph.texture, rect, glyph.uv, color);
    }

    Canvas& canvas_;
    const TextLayout& layout_;
    Rect rect_;
    Vector2 share_;
    float size_;
    int subpixelSize_;
    float unitsPerPixel_;
};

}  // namespace

REGISTER_TYPE(Label, Widget);

void Label::Describe(Description<Label>& type) {
    type.Field("text", &Label::text_)
        .Field("fontSize", &Label::fontSize)
        .Field("bold", &Label::bold)
        .Field("align", &Label::align)
        .Field("wrap", &Label::wrap)
        .Field("literal", &Label::literal)
        .Field("outline", &Label::outline)
        .Field("shadow", &Label::shadow);
}

std::string Label::Escape(std::string_view text) {
    std::string escaped;
    // Going by bytes is enough, as UTF-8 never uses the byte of "[" inside a longer character.
    for (const char byte : text) escaped.append(byte == '[' ? 2 : 1, byte);
    return escaped;
}

std::string Label::PlainText() const {
    std::string plain;
    for (const Letter& letter : ReadLetters(text_, literal)) {
        // Copies the bytes from the text itself, so nothing is encoded anew.
        plain.append(text_, letter.offset, Utf8::Next(text_, letter.offset) - letter.offset);
    }
    return plain;
}

std::vector<std::string> Label::Flaws() const {
    std::vector<std::string> flaws;
    // A set, so that a character used often is reported once.
    std::set<char32_t> missing;
    for (const Letter& letter : ReadLetters(text_, literal)) {
        if (letter.character != '\n' && !Fonts::Has(letter.character, bold)) missing.insert(letter.character);
    }
    flaws.reserve(missing.size());
    for (const char32_t character : missing) {
        flaws.push_back(fmt::format("no font has U+{:04X} in \"{}\"", static_cast<std::uint32_t>(character), text_));
    }
    const TextLayout& layout = LaidOut(Size(), fitted_);
    if (layout.isCut) {
        flaws.push_back(fmt::format("\"{}\" is cut off", text_));
    } else if (layout.fontSize < std::min(fontSize, TextLayout::kLegibleSize)) {
        flaws.push_back(fmt::format("\"{}\" shrinks from {} to {}", text_, fontSize, layout.fontSize));
    }
    return flaws;
}

Rect Label::TextShare() const {
    const Vector2 box = Size();
    if (text_.empty() || box.x <= 0 || box.y <= 0) return {};
    // Cut to the box, which keeps the shares from 0 to 1. A centred text of 100 by 50 in a box of
    // 200 by 100 gives 0.25 to 0.75 both ways.
    const Vector2 text = glm::min(LaidOut(box, fitted_).Size(), box);
    const Vector2 start = (box - text) * ShareOf(align) / box;
    return {start, start + text / box};
}

// The two caches keep measuring and drawing from throwing out each other's layout. The reference
// holds until the same cache is laid out anew.
const TextLayout& Label::LaidOut(Vector2 box, Cache& cache) const {
    TextRequest request{text_, box, fontSize, bold, wrap, literal};
    // The caret may lie beyond a text that has since become shorter.
    if (editing) request.text.insert(std::min(editing->caret, text_.size()), editing->composition);
    if (!cache || cache->request != request) cache = std::make_shared<TextLayout>(std::move(request));
    return *cache;
}

Vector2 Label::NaturalSize(float width) const {
    return LaidOut({width, 0}, natural_).Size();
}

void Label::Draw(Canvas& canvas, const Rect& rect) const {
    const TextPainter painter(canvas, LaidOut(rect.Size(), fitted_), rect, align);
    // What lies behind the letters would show through as they fade, so it fades sooner.
    const float behind = Alpha() * Alpha();
    // Under an outline the shadow is fattened too, to match the shape that casts it.
    painter.Paint(TextPainter::Layer::Shadow, shadow.WithAlpha(shadow.a * behind), outline.a > 0);
    painter.Paint(TextPainter::Layer::Outline, outline.WithAlpha(outline.a * behind), true);
    painter.Paint(TextPainter::Layer::Text, canvas.TextColor(GetColor()), false);
    // Shown for 32 frames, then hidden for 32.
    if (editing && Time::Frame() / kCaretBlinkFrames % 2 == 0) {
        painter.PaintCaret(editing->caret + editing->composition.size(), GetColor());
    }
}

}  // namespace engine
