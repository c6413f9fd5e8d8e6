/*
 * Reveals a text in a label step by step. Type works out the prefix lengths first, shows one after
 * each wait, and sets the whole text at the end or as soon as it finds isTouched set.
 */
#include "frontend/tutorial/Typewriter.h"

#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace {

// A "[" that nothing closes is an ordinary character.
std::size_t PastTags(std::string_view text, std::size_t offset) {
    while (text.substr(offset).starts_with('[')) {
        const std::size_t close = text.find(']', offset);
        if (close == std::string_view::npos) break;
        offset = close + 1;
    }
    return offset;
}

}  // namespace

std::vector<std::size_t> Typewriter::Steps(std::string_view text) {
    std::vector<std::size_t> steps;
    // Each length is taken before its character, so "[b]Hi" gives 3 and 4, and the full text is
    // left to Type.
    for (std::size_t offset = 0; offset < text.size(); offset = Utf8::Next(text, offset)) {
        offset = PastTags(text, offset);
        steps.push_back(offset);
    }
    return steps;
}

Routine Typewriter::Type(Ref<Label> target, std::string text, float secondsPerStep) {
    if (isPlayTyping) co_return;
    isPlayTyping = true;
    const std::vector<std::size_t> steps = Steps(text);
    for (const std::size_t length : steps) {
        co_await WaitSeconds(secondsPerStep);
        if (isTouched) break;
        target->SetText(text.substr(0, length));
    }
    target->SetText(text);
    isPlayTyping = false;
}
