/*
 * Fills a map of atlases and their materials from the atlas path table on waking, and answers
 * lookups from it by short name. Only the instance that claims the shared handle loads anything.
 */
#include "foundation/ui/AtlasManager.h"

#include "engine/content/Description.h"
#include "engine/ui/Atlas.h"
#include "foundation/data/DataTables.h"
#include "foundation/util/SingleInstance.h"

REGISTER_TYPE(AtlasMaterial, DataAsset);
void AtlasMaterial::Describe(Description<AtlasMaterial>& type) {
    type.Field("material", &AtlasMaterial::material);
}

REGISTER_TYPE(AtlasManager, Component);

void AtlasManager::OnWake() {
    if (!ClaimInstance(instance, this)) return;
    const AtlasPaths paths = AtlasPaths_Decrypt().obj;
    for (const AtlasPaths::Sheet& sheet : paths.sheets) {
        for (const AtlasPaths::Param& record : sheet.list) {
            // Caught for each record, so that one bad row does not keep the rest from loading.
            try {
                Add(record.atlasPath, record.atlasMaterialPath);
            } catch (const ContentError& error) {
                Log::Info("Error: {}", error.what());
            }
        }
    }
}

void AtlasManager::Add(const std::string& atlasPath, const std::string& materialPath) {
    // "A/B/Common" becomes "Common". Without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    const std::string shortName = atlasPath.substr(atlasPath.rfind('/') + 1);
    // A second atlas of the same name leaves the first entry as it was.
    const auto [entry, isNew] = entries_.emplace(shortName, Entry{Content::LoadResource<Atlas>(atlasPath)});
    if (!isNew) throw ContentError("two atlases are named " + shortName);
    // If this throws, the entry stays, with its atlas and an empty material.
    entry->second.material = Content::LoadResource<AtlasMaterial>(materialPath);
}

AtlasManager::Entry AtlasManager::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? Entry{} : found->second;
}
