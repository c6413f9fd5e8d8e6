/*
 * Creates the services' object on first use, or adopts one of that name already in the scene, and
 * clears a scene's screens before its pools.
 */
#include "foundation/managers/Managers.h"

#include "engine/content/Description.h"

REGISTER_TYPE(Managers, Component);

Ref<Managers> Managers::Instance() {
    Init();
    return s_instance;
}

void Managers::Init() {
    constexpr const char* kObjectName = "@Managers";
    if (s_instance) return;

    Ref<SceneObject> object = Scenes::Find(kObjectName);
    if (!object) object = SceneObject::Create(kObjectName);
    object->MakePersistent();
    s_instance = object->GetOrAdd<Managers>();
    // s_instance must be set by now: localization_.Init calls Managers::Resource, which comes back
    // through Init and returns early.
    s_instance->pool_.Init();
    s_instance->localization_.Init();
}

void Managers::Clear() {
    UI().Clear();
    Pool().Clear();
}

std::string Localized(std::string_view key) {
    return Managers::Localization().GetLocalizedValue(key);
}
