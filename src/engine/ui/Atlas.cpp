/*
 * Reads atlas files into named sprites and finds sprites by name, in one atlas or across all of
 * them. FindAnywhere keeps its list of atlases between calls and gathers it again when a name is
 * not in it, while NamesNumbered gathers a new list each time.
 */
#include "engine/ui/Atlas.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

std::vector<Ref<Atlas>> LoadAll() {
    std::vector<Ref<Atlas>> atlases;
    for (const std::string& address : Content::AddressesUnder("atlases/")) {
        if (Content::FileOf(address).ends_with(".json")) atlases.push_back(Content::Load<Atlas>(address));
    }
    return atlases;
}

// The first atlas that has the name wins, so the order of the list decides between duplicates.
const AtlasSprite* FindIn(const std::vector<Ref<Atlas>>& atlases, std::string_view spriteName) {
    for (const Ref<Atlas>& atlas : atlases) {
        if (const AtlasSprite* sprite = atlas ? atlas->Find(spriteName) : nullptr) return sprite;
    }
    return nullptr;
}

// Digits only, and at least one: after the prefix "walk_", "walk_12" passes, while "walk_" and
// "walk_1b" do not.
bool IsNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void Atlas::ReadFile(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw ContentError("cannot read " + path);
    const Json json = Json::Parse(*text);
    const Ref<Texture> texture = Content::Load<Texture>(json["texture"].AsString());
    for (const Json::Member& member : json["sprites"].Members()) {
        Within(member.first, [&] {
            Vector4 rect;
            Vector4 border;
            ReadValue(member.second["rect"], rect);
            if (member.second.Has("border")) ReadValue(member.second["border"], border);
            sprites_[member.first] = {texture, {rect.x, rect.y}, {rect.z, rect.w}, border};
        });
    }
}

// The result points into this atlas's own map, so it must not be used after the atlas is gone.
const AtlasSprite* Atlas::Find(std::string_view spriteName) const {
    const auto found = sprites_.find(spriteName);
    return found == sprites_.end() ? nullptr : &found->second;
}

const AtlasSprite* Atlas::FindAnywhere(std::string_view spriteName) {
    static std::vector<Ref<Atlas>> known;
    // A name that no atlas has passes this and goes through LoadAll on every call.
    if (const AtlasSprite* sprite = FindIn(known, spriteName)) return sprite;
    // Content may have been added since, or the engine restarted.
    known = LoadAll();
    return FindIn(known, spriteName);
}

std::vector<std::string> Atlas::NamesNumbered(std::string_view prefix) {
    std::vector<std::string> names;
    for (const Ref<Atlas>& atlas : LoadAll()) {
        for (const auto& entry : atlas->sprites_) {
            const std::string_view spriteName = entry.first;
            if (spriteName.starts_with(prefix) && IsNumber(spriteName.substr(prefix.size()))) {
                names.push_back(entry.first);
            }
        }
    }
    // The map yields text order, where "a10" comes before "a2". Sorting by length alone moves the
    // shorter names forward, and being stable it keeps the text order among equals, so within one
    // atlas numbers without leading zeros come out as a1, a2, a10.
    std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return names;
}

}  // namespace engine
