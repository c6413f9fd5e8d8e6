// What an account may be called.
#pragma once

#include <string>
#include <string_view>

namespace Nickname {

constexpr int kShortest = 2;
constexpr int kLongest = 12;

enum class Flaw { None, Length, Character };
// What is allowed beside Latin letters and digits.
constexpr std::string_view kSigns = "_`";

// The length counts 16-bit text units, and is judged first.
Flaw Check(std::string_view nickname, std::string_view signs = kSigns);
// The text without the characters that no nickname has.
std::string KeepAllowed(std::string text);

}  // namespace Nickname
