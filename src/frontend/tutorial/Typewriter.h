// Types a text into a label, character by character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Common.h"

namespace engine {
class Label;
}

class Typewriter {
public:
    // How many bytes of the text each step shows. No step ends inside a character or a tag.
    static std::vector<std::size_t> Steps(std::string_view text);

    bool isPlayTyping = false;
    // Completes the text at the next step.
    bool isTouched = false;

protected:
    // Does nothing while another text is being typed.
    Routine Type(Ref<Label> target, std::string text, float secondsPerStep);
};
