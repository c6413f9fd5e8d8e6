#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/graphics/Material.h"
#include "foundation/Common.h"

namespace engine {
class Atlas;
}

// What an atlas's sprites are drawn with outside the interface.
class AtlasMaterial : public DataAsset {
public:
    static void Describe(Description<AtlasMaterial>& type);

    Material material;
};

// The atlases and materials of the atlas path table, by the last part of the atlas's path.
class AtlasManager : public Component {
public:
    static inline Ref<AtlasManager> instance;

    // Empty for an unknown name.
    Ref<Atlas> GetAtlas(std::string_view key) const { return Find(key).atlas; }
    Ref<AtlasMaterial> GetMaterial(std::string_view key) const { return Find(key).material; }

private:
    struct Entry {
        Ref<Atlas> atlas;
        Ref<AtlasMaterial> material;
    };

    void OnWake() override;
    void Add(const std::string& atlasPath, const std::string& materialPath);
    Entry Find(std::string_view key) const;

    std::map<std::string, Entry, std::less<>> entries_;
};
