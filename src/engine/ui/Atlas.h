// Named sprites on one texture:
//     {"texture": address, "sprites": {"name": {"rect": [x, y, w, h], "border": [left, top, right, bottom]}}}
// in pixels from the top left. A sprite with a border is drawn nine-sliced.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

struct AtlasSprite {
    Ref<Texture> texture;
    Vector2 corner;
    Vector2 size;
    // Left, top, right, bottom.
    Vector4 border;
};

class Atlas : public Asset {
public:
    void ReadFile(const std::string& path) override;

    // Null when there is none.
    const AtlasSprite* Find(std::string_view spriteName) const;

    // These look through all atlases under "atlases/", in the order of their addresses.
    static const AtlasSprite* FindAnywhere(std::string_view spriteName);
    // The sprites named by the prefix and a number, sorted.
    static std::vector<std::string> NamesNumbered(std::string_view prefix);

private:
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
};

}  // namespace engine
