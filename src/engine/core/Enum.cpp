#include "engine/core/Enum.h"

#include <cctype>

namespace engine {

// g++ spells the values "... = {Fruit::Apple, (Fruit)1}]" and clang "... = <Fruit::Apple, 1>]": a value without a name
// is a number or a cast.
std::vector<EnumMember> detail::ParseEnumSpelling(std::string_view spelling, int first) {
    spelling.remove_prefix(spelling.rfind(" = ") + 4);
    spelling.remove_suffix(2);
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };

    std::vector<EnumMember> members;
    int value = first;
    int depth = 0;
    for (std::size_t end = 0; end <= spelling.size(); ++end) {
        const char c = end < spelling.size() ? spelling[end] : ',';
        if (c == '(' || c == '<') ++depth;
        if (c == ')' || c == '>') --depth;
        if (c != ',' || depth != 0) continue;

        std::size_t start = end;
        while (start > 0 && isNameCharacter(spelling[start - 1])) --start;
        if (std::isdigit(static_cast<unsigned char>(spelling[start])) == 0) {
            members.push_back({value, std::string(spelling.substr(start, end - start))});
        }
        ++value;
    }
    return members;
}

}  // namespace engine
