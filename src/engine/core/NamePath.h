#pragma once

#include <string_view>

namespace engine {

// Cuts the first name off a path such as "Top/Notice".
inline std::string_view TakeName(std::string_view& path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    return name;
}

}  // namespace engine
