// The names of a plain `enum class`, with no list to keep in step: the compiler spells them for us.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Where the members of E are looked for. Specialise it, beside the enumeration, for one that lies elsewhere.
template <class E>
struct EnumRange {
    static constexpr int kFirst = -1;
    static constexpr int kLast = 126;
};

struct EnumMember {
    int value;
    std::string name;
};

namespace detail {
std::vector<EnumMember> ParseEnumSpelling(std::string_view spelling, int first);

// E is spelled out: with `auto` values, g++ 12 takes enumerations of one name in two unnamed namespaces for the same.
template <class E, E... kValues>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}
template <class E, int... kOffsets>
const char* SpellRange(std::integer_sequence<int, kOffsets...> /*offsets*/) {
    return SpellValues<E, static_cast<E>(EnumRange<E>::kFirst + kOffsets)...>();
}
}  // namespace detail

// In order of value.
template <class E>
const std::vector<EnumMember>& EnumMembers() {
    using Offsets = std::make_integer_sequence<int, EnumRange<E>::kLast - EnumRange<E>::kFirst + 1>;
    static const auto members = detail::ParseEnumSpelling(detail::SpellRange<E>(Offsets{}), EnumRange<E>::kFirst);
    return members;
}

// The member's name, or the number for a value that has none.
template <class E>
std::string EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return member.name;
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

template <class E>
std::optional<E> EnumFromNumber(int number) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == number) return static_cast<E>(number);
    }
    return std::nullopt;
}

}  // namespace engine
