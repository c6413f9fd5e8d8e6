/*
 * Loads effect and object templates, files them under the enum key that matches their name, and
 * hands out pooled copies by key. The instance held in S runs LoadTemplates, which fills the two
 * maps as the loads finish and then creates the pools whose sizes are known. Until its map is
 * filled, PopEffect or PopObject logs an error and gives null. Copies go back to the pool through
 * PushEffect and PushObject.
 */
#include "arena/Zarn_PrefabFactory.h"

#include "engine/content/Description.h"
#include "engine/content/Template.h"
#include "foundation/data/PoolData.h"
#include "foundation/managers/Managers.h"
#include "foundation/util/SingleInstance.h"

namespace {

using Templates = std::vector<Ref<Template>>;

template <class Key>
void Register(const Templates& templates, std::map<Key, Ref<Template>>& prefabs, std::string_view label) {
    // emplace keeps the first template for a key; a later one with the same key is logged and left
    // out.
    for (const Ref<Template>& original : templates) {
        const std::optional<Key> key = EnumFromName<Key>(original->name);
        if (!key) {
            Log::Error("[{}]Unknown key:{}", label, original->name);
        } else if (const auto [kept, isNew] = prefabs.emplace(*key, original); !isNew) {
            Log::Error("[{}]Same key:{}", label, original->name);
            Log::Error("[{}]Origin:{}", label, kept->second->name);
        }
    }
}

// A key without a count gets its pool at its first use, as does one that was popped before the counts had loaded.
template <class Key, class Counts>
void CreatePools(const std::map<Key, Ref<Template>>& prefabs, const Counts& counts) {
    for (const auto& [key, original] : prefabs) {
        const auto count = counts.find(key);
        if (count != counts.end()) Managers::Pool().CreatePool(original, count->second);
    }
}

// An unknown key and an empty pool both give null, so callers have to test the result.
template <class Key>
Ref<SceneObject> Pop(const std::map<Key, Ref<Template>>& prefabs, Key key, std::string_view kind) {
    const auto original = prefabs.find(key);
    if (original == prefabs.end()) {
        Log::Error("[{}]Not contain Key:{}", kind, EnumName(key));
        return nullptr;
    }
    const Ref<Poolable> copy = Managers::Pool().Pop(original->second, nullptr);
    if (!copy) {
        Log::Error("Pool empty:{0}", EnumName(key));
        return nullptr;
    }
    return copy->sceneObject;
}

}  // namespace

REGISTER_TYPE(Zarn_PrefabFactory, Component);

void Zarn_PrefabFactory::Describe(Description<Zarn_PrefabFactory>& type) {
    type.Field("robotPanel", &Zarn_PrefabFactory::robotPanel);
}

void Zarn_PrefabFactory::OnWake() {
    ClaimInstance(S, this);
}

void Zarn_PrefabFactory::OnStart() {
    // An instance that S does not hold loads nothing, and its maps stay empty.
    if (S.Get() == this) StartRoutine(LoadTemplates());
}

Routine Zarn_PrefabFactory::LoadTemplates() {
    // Both loads start before the first wait, so the objects need not wait for the effects to
    // finish loading.
    const Pending<Templates> effects = Content::LoadAllAsync<Template>("VFX");
    const Pending<Templates> objects = Content::LoadAllAsync<Template>("Object");
    effects.Then(this, [this](const Templates& templates) { Register(templates, vfxPrefabs, "VFX"); });
    objects.Then(this, [this](const Templates& templates) { Register(templates, objectPrefabs, "Object"); });

    // Pools need both the templates and their counts, and either can arrive last.
    co_await WaitUntil([&] { return effects.IsDone() && Managers::Data().VFXPoolData; });
    CreatePools(vfxPrefabs, Managers::Data().VFXPoolData->creationInfos);
    co_await WaitUntil([&] { return objects.IsDone() && Managers::Data().ObjectData; });
    CreatePools(objectPrefabs, Managers::Data().ObjectData->creationInfos);
}

Ref<SceneObject> Zarn_PrefabFactory::PopObject(Define::Objects type) {
    return Pop(objectPrefabs, type, "Ojbect");
}

Ref<SceneObject> Zarn_PrefabFactory::PopEffect(Define::Effects type) {
    return Pop(vfxPrefabs, type, "VFX");
}

Ref<SceneObject> Zarn_PrefabFactory::PlayEffect(Define::Effects type, const Vector3& position) {
    const Ref<SceneObject> effect = PopEffect(type);
    // A failed pop is passed on as null, so the caller has to test for it here too.
    if (effect) effect->SetPosition(position);
    return effect;
}

void Zarn_PrefabFactory::PushObject(Ref<Poolable> object) {
    Managers::Pool().Push(object);
}

void Zarn_PrefabFactory::PushEffect(Ref<Poolable> effect) {
    Managers::Pool().Push(effect);
}

SkinType Zarn_PrefabFactory::SkinTypeDecisionByRobotType(RobotType robotType, SkinType skinType) {
    // Only the two origin skins depend on the robot; any other is kept. Zarn with OriginRed gets
    // OriginBlue, while a robot other than Zarn and Rorev gets OriginRed even if OriginBlue was
    // asked for.
    if (skinType != SkinType::OriginBlue && skinType != SkinType::OriginRed) return skinType;
    const bool wearsBlue = robotType == RobotType::Zarn || robotType == RobotType::Rorev;
    return wearsBlue ? SkinType::OriginBlue : SkinType::OriginRed;
}

// Copies the template directly, without going through the pools that PopObject and PopEffect draw
// on.
Ref<SceneObject> Zarn_PrefabFactory::Instantiate(Ref<Template> original, Ref<SceneObject> parent) {
    return original->Instantiate(parent);
}

Ref<SceneObject> Zarn_PrefabFactory::Instantiate(Ref<Template> original, const Vector3& position,
                                                 const Quaternion& rotation) {
    return original->Instantiate(position, rotation);
}
