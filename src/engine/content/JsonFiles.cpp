/*
 * Parses each JSON file on first request and keeps the result by path until Clear, for lookups by
 * address or path.
 */
#include "engine/content/JsonFiles.h"

#include <map>

#include "engine/content/Content.h"
#include "engine/storage/Files.h"

namespace engine::JsonFiles {
namespace {

std::map<std::string, Json> parsed;

}  // namespace

const Json& At(std::string_view address) {
    const std::string& path = Content::FileOf(address);
    return Within(path, [&]() -> const Json& { return InFile(path); });
}

const Json& InFile(const std::string& path) {
    if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw ContentError("cannot be read");
    // Nothing is stored if parsing throws. A returned reference outlasts later additions to the
    // map, but not Clear.
    return parsed.emplace(path, Json::Parse(*text)).first->second;
}

void Clear() {
    parsed.clear();
}

}  // namespace engine::JsonFiles
