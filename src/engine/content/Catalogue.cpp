/*
 * Finds the file behind an address. AddRoot lists a folder's files by their path within it, then
 * reads the name files under catalogue/, which add exact names, folder prefixes and labels.
 * Lookups first turn an address into a listed path through ListedPath and then search the file
 * list. Roots may be added one after another, and a later file with the same path replaces the
 * earlier one.
 */
#include "engine/content/Catalogue.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/JsonFiles.h"

namespace engine {

void Catalogue::AddRoot(const std::string& folder) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder)) throw ContentError("the content folder " + folder + " is missing");

    constexpr std::string_view kJson = ".json";
    // Counts the slash whether or not it was given: for "data" and "data/" alike it is 5, and
    // data/ui/Menu.json is listed as ui/Menu.
    const std::size_t rootLength = folder.size() + (folder.ends_with('/') ? 0 : 1);
    std::vector<std::string> nameFiles;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string& file = entry.path().native();
        std::string path = file.substr(rootLength);
        if (path.ends_with(kJson)) path.resize(path.size() - kJson.size());
        if (path.starts_with("catalogue/")) nameFiles.push_back(file);
        files_[path] = file;
    }
    // Directory order is unspecified, and a later name replaces an earlier equal one, so sorting
    // makes the winner the same everywhere.
    std::sort(nameFiles.begin(), nameFiles.end());
    for (const std::string& file : nameFiles) Within(file, [&] { AddNames(JsonFiles::InFile(file)); });
}

void Catalogue::AddNames(const Json& names) {
    for (const Json::Member& folder : names["folders"].Members()) folders_[folder.first] = folder.second.AsString();
    for (const Json::Member& file : names["addresses"].Members()) addresses_[file.first] = file.second.AsString();
    // Labels gather prefixes from all name files, unlike folders and addresses, where the last
    // entry wins.
    for (const Json::Member& label : names["labels"].Members()) {
        for (const Json& prefix : label.second.Items()) labels_[label.first].push_back(prefix.AsString());
    }
}

// An exact name goes before any folder rule, and the result is not translated again. If ui/ leads
// to interface/ and ui/icons/ to art/, then ui/icons/Coin becomes art/Coin.
std::string Catalogue::ListedPath(std::string_view address) const {
    if (const auto named = addresses_.find(address); named != addresses_.end()) return named->second;
    // Backward, so that the longest prefix wins.
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
        if (address.starts_with(folder->first))
            return folder->second + std::string(address.substr(folder->first.size()));
    }
    return std::string(address);
}

// Null when nothing is listed there. The pointer leads into the list itself, so a later AddRoot
// can change the string behind it.
const std::string* Catalogue::FileOf(std::string_view address) const {
    const auto file = files_.find(ListedPath(address));
    return file == files_.end() ? nullptr : &file->second;
}

// Returns listed paths, not the names asked with. The prefix is plain text and need not end at a
// folder: ui/Me finds both ui/Menu and ui/Medal.
std::vector<std::string> Catalogue::AddressesUnder(std::string_view prefix) const {
    const std::string start = ListedPath(prefix);
    std::vector<std::string> found;
    // Paths that share a prefix lie side by side in the sorted list, so the walk can stop at the
    // first that differs.
    for (auto file = files_.lower_bound(start); file != files_.end() && file->first.starts_with(start); ++file) {
        found.push_back(file->first);
    }
    return found;
}

// A label hides an address of the same name. Prefixes that overlap give the same path more than
// once, and an unknown name gives an empty list.
std::vector<std::string> Catalogue::AddressesOf(std::string_view labelOrAddress) const {
    std::vector<std::string> found;
    if (const auto label = labels_.find(labelOrAddress); label != labels_.end()) {
        for (const std::string& prefix : label->second) {
            for (std::string& address : AddressesUnder(prefix)) found.push_back(std::move(address));
        }
    } else if (FileOf(labelOrAddress)) {
        found.emplace_back(labelOrAddress);
    }
    return found;
}

}  // namespace engine
