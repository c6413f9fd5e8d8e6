// Pools of reusable objects, one per template. A copy has its template's name, by which it finds its way back. Pools
// belong to the scene in which they were made.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Template.h"
#include "foundation/Common.h"

class Poolable : public Component {
public:
    bool IsUsing = false;
};

class PoolManager {
public:
    class Pool {
    public:
        void Init(Ref<Template> original, int count);
        Ref<Template> Original() const { return original_; }
        Ref<SceneObject> Root() const { return root_; }

        void Push(Ref<Poolable> poolable);
        Ref<Poolable> Pop(Ref<SceneObject> parent);

    private:
        Ref<Poolable> Create() const;

        Ref<Template> original_;
        Ref<SceneObject> root_;
        std::vector<Ref<Poolable>> poolStack_;
    };

    void Init();
    void CreatePool(Ref<Template> original, int count = kDefaultCount);
    // Destroys an object that has no pool.
    void Push(Ref<Poolable> poolable);
    // Active, and at the top level unless a parent is given. The pool is made, and grows, as needed.
    Ref<Poolable> Pop(Ref<Template> original, Ref<SceneObject> parent = nullptr);
    Ref<Template> GetOriginal(std::string_view name) const;
    // Forgets the pools; destroys nothing.
    void Clear() { pool_.clear(); }

private:
    static constexpr int kDefaultCount = 5;

    std::map<std::string, Pool, std::less<>> pool_;
    Ref<SceneObject> root_;
};
