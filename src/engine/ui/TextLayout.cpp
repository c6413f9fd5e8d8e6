/*
 * Breaks a text into lines and finds the greatest font size, from the requested one down, at which
 * they fit a box. ReadLetters turns markup into coloured letters once; each size tried then gets
 * its own Room and BreakLines. Widths are in multiples of the font size, so the advances hold for
 * every size, and Size multiplies them back. When the smallest size fails too, Cut shortens the
 * text with an ellipsis.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Fonts.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

using Line = TextLayout::Line;

constexpr int kSmallestSize = 16;
constexpr char32_t kEllipsis = U'…';
constexpr float kUnlimited = std::numeric_limits<float>::max();
// So that a text fits the box that was measured from it.
constexpr float kSlack = 0.01F;

constexpr std::string_view kCloseTag = "[-]";
constexpr std::size_t kColorTagLength = std::string_view("[RRGGBB]").size();

std::optional<Color> ColorTagAt(std::string_view text) {
    if (text.size() < kColorTagLength || text[0] != '[' || text[kColorTagLength - 1] != ']') return std::nullopt;
    return Color::FromHex(text.substr(1, kColorTagLength - 2));
}

Line LineOf(std::vector<Letter>::const_iterator begin, std::vector<Letter>::const_iterator end) {
    Line line{{begin, end}};
    for (const Letter& letter : line.letters) line.width += letter.advance;
    return line;
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

// Whether the space follows a word of digits alone, which keeps to the next word: "2 damage" is not split.
bool FollowsANumber(std::vector<Letter>::const_iterator begin, std::vector<Letter>::const_iterator space) {
    auto start = space;
    while (start != begin && IsDigit(start[-1].character)) --start;
    // In "deal 2 damage" this is true of the second space; in "x2 damage" it is false, as the word
    // is not all digits.
    return start != space && (start == begin || start[-1].character == ' ');
}

// Breaks at line ends, at spaces and after hyphens; inside a word that is too long only if that is allowed.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float limit, bool breakWords) {
    std::vector<Line> lines;
    auto begin = letters.begin();
    auto chance = letters.end();
    float width = 0;
    for (auto letter = begin; letter != letters.end();) {
        // Comes before the overflow test, so a space that does not fit itself can end the line.
        if (letter->character == ' ' && letter != begin && !FollowsANumber(begin, letter)) chance = letter;
        // The first letter of a line stays however wide it is, or the loop would not move on.
        const bool overflows = width + letter->advance > limit && letter != begin;
        const bool hasChance = chance != letters.end();
        // With no chance and no leave to break words, the line grows past the limit, and
        // Room::Holds then turns it down.
        if (letter->character != '\n' && !(overflows && (hasChance || breakWords))) {
            width += letter->advance;
            // A hyphen after a space, as in " -5", stays with what follows it.
            if (letter->character == '-' && letter != begin && letter[-1].character != ' ') chance = letter + 1;
            ++letter;
            continue;
        }
        const auto end = letter->character != '\n' && hasChance ? chance : letter;
        lines.push_back(LineOf(begin, end));
        // Drops the space or line end and goes back to the chance to measure again: "ab cd" with a
        // limit of 4 and letters 1 wide overflows at d, gives "ab" and goes on from c.
        begin = letter = end->character == '\n' || end->character == ' ' ? end + 1 : end;
        chance = letters.end();
        width = 0;
    }
    // Also runs for empty text, so there is at least one line, which Cut needs.
    lines.push_back(LineOf(begin, letters.end()));
    return lines;
}

void EndInEllipsis(Line& line, float limit, bool bold) {
    const float advance = Fonts::Advance(kEllipsis, bold);
    // In a very narrow room all letters go and the ellipsis stands alone.
    while (!line.letters.empty() && line.width + advance > limit) {
        line.width -= line.letters.back().advance;
        line.letters.pop_back();
    }
    line.letters.push_back({kEllipsis, std::string::npos, std::nullopt, advance});
    line.width += advance;
}

// The box in multiples of a font size.
struct Room {
    Room(Vector2 box, int fontSize) {
        // The max keeps a size of 0 from dividing. A side of the box that is 0 or less sets no
        // limit.
        const Vector2 room = box / static_cast<float>(std::max(1, fontSize)) + kSlack;
        if (box.x > 0) width = room.x;
        // The space above the first line and below the last may stick out.
        if (box.y > 0)
            lines = static_cast<std::size_t>((room.y + TextLayout::kLineHeight - 1) / TextLayout::kLineHeight);
    }

    bool Holds(const std::vector<Line>& text) const {
        return text.size() <= lines &&
               std::all_of(text.begin(), text.end(), [this](const Line& line) { return line.width <= width; });
    }

    float width = kUnlimited;
    std::size_t lines = std::numeric_limits<std::size_t>::max();
};

void Cut(std::vector<Line>& lines, const Room& room, bool bold) {
    // A box much lower than a line can give 0 lines, and one is shown even so.
    const std::size_t kept = std::max<std::size_t>(1, room.lines);
    if (lines.size() > kept) {
        lines.resize(kept);
        EndInEllipsis(lines.back(), room.width, bold);
    }
    for (Line& line : lines) {
        if (line.width > room.width) EndInEllipsis(line, room.width, bold);
    }
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool literal) {
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::size_t offset = 0; offset < text.size();) {
        // Empty for literal text, so no tag matches and brackets are taken as they stand.
        const std::string_view markup = literal ? std::string_view() : text.substr(offset);
        if (const std::optional<Color> color = ColorTagAt(markup)) {
            colors.push_back(*color);
            offset += kColorTagLength;
        } else if (markup.starts_with(kCloseTag)) {
            if (!colors.empty()) colors.pop_back();
            offset += kCloseTag.size();
        } else {
            // "[[-]" shows as "[-]": one bracket is skipped and the other is taken as a letter.
            if (markup.starts_with("[[")) ++offset;
            const std::size_t start = offset;
            const char32_t character = Utf8::Take(text, offset);
            if (character < ' ' && character != '\n') continue;
            letters.push_back({character, start, colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
    return letters;
}

TextLayout::TextLayout(TextRequest textRequest) : request(std::move(textRequest)), fontSize(request.fontSize) {
    std::vector<Letter> letters = ReadLetters(request.text, request.literal);
    for (Letter& letter : letters) {
        if (letter.character != '\n') letter.advance = Fonts::Advance(letter.character, request.bold);
    }
    for (;; --fontSize) {
        const Room room(request.box, fontSize);
        // A long word is rather shrunk than broken, while it stays legible.
        lines = BreakLines(letters, request.wrap ? room.width : kUnlimited, fontSize <= kLegibleSize);
        if (letters.empty() || room.Holds(lines)) return;
        // A request of 20 tries 20 down to 16 and is then cut; one below 16 gets a single try.
        if (fontSize <= kSmallestSize) {
            isCut = true;
            Cut(lines, room, request.bold);
            return;
        }
    }
}

Vector2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return Vector2(width, static_cast<float>(lines.size()) * kLineHeight) * static_cast<float>(fontSize);
}

}  // namespace engine
