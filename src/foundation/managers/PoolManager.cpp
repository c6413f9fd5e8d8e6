/*
 * Keeps idle copies of each template, inactive, under a root of their own, and hands them out last
 * in, first out. Pop makes a missing pool and Push finds the pool again by the object's name, so
 * an object renamed while in use is destroyed instead of kept.
 */
#include "foundation/managers/PoolManager.h"

#include <algorithm>

#include "engine/content/Description.h"

REGISTER_TYPE(Poolable, Component);

void PoolManager::Pool::Init(Ref<Template> original, int count) {
    original_ = original;
    root_ = SceneObject::Create(original->name + "_Root");
    for (int i = 0; i < count; ++i) Push(Create());
}

// A new copy wakes when it is first handed out, so filling a pool plays no sounds and starts no routines.
Ref<Poolable> PoolManager::Pool::Create() const {
    return original_->InstantiateAsleep()->GetOrAdd<Poolable>();
}

void PoolManager::Pool::Push(Ref<Poolable> poolable) {
    if (!poolable) return;
    poolable->sceneObject->SetParent(root_);
    poolable->sceneObject->SetActive(false);
    poolable->IsUsing = false;
    // An object that is given back twice must not be handed out twice.
    if (std::ranges::find(poolStack_, poolable) == poolStack_.end()) poolStack_.push_back(poolable);
}

Ref<Poolable> PoolManager::Pool::Pop(Ref<SceneObject> parent) {
    // Idle copies can be destroyed while they wait, so dead ones are dropped before the emptiness
    // test. If all five of a default pool are gone, or in use, one new copy is made.
    std::erase_if(poolStack_, [](const Ref<Poolable>& idle) { return !idle || idle->sceneObject->IsDoomed(); });
    if (poolStack_.empty()) poolStack_.push_back(Create());
    const Ref<Poolable> poolable = poolStack_.back();
    poolStack_.pop_back();

    poolable->IsUsing = true;
    // The parent is set before activation, so a new copy wakes in its final place.
    poolable->sceneObject->SetParent(parent);
    poolable->sceneObject->SetActive(true);
    return poolable;
}

void PoolManager::Init() {
    if (!root_) root_ = SceneObject::Create("@Pool_Root");
}

void PoolManager::CreatePool(Ref<Template> original, int count) {
    // The name alone identifies a pool: a second template of the same name gets no pool of its
    // own, and Pop then serves copies of the first.
    if (pool_.contains(original->name)) return;
    Pool pool;
    pool.Init(original, count);
    pool.Root()->SetParent(root_);
    pool_.emplace(original->name, std::move(pool));
}

void PoolManager::Push(Ref<Poolable> poolable) {
    if (!poolable) return;
    const auto pool = pool_.find(poolable->sceneObject->name);
    if (pool == pool_.end()) {
        poolable->sceneObject->Destroy();
    } else {
        pool->second.Push(poolable);
    }
}

Ref<Poolable> PoolManager::Pop(Ref<Template> original, Ref<SceneObject> parent) {
    CreatePool(original);
    return pool_.at(original->name).Pop(parent);
}

Ref<Template> PoolManager::GetOriginal(std::string_view name) const {
    const auto pool = pool_.find(name);
    return pool == pool_.end() ? nullptr : pool->second.Original();
}
