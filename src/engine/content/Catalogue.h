// Which file an address means; Content.h has the rules. Not for game code.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json;

class Catalogue {
public:
    void AddRoot(const std::string& folder);

    // Null for an unknown address.
    const std::string* FileOf(std::string_view address) const;
    std::vector<std::string> AddressesUnder(std::string_view prefix) const;
    std::vector<std::string> AddressesOf(std::string_view labelOrAddress) const;

private:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    void AddNames(const Json& names);
    std::string ListedPath(std::string_view address) const;

    Table<std::string> files_;
    Table<std::string> folders_;
    Table<std::string> addresses_;
    Table<std::vector<std::string>> labels_;
};

}  // namespace engine
