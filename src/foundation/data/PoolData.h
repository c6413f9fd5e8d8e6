// How many copies of each pooled effect and match object a match makes beforehand.
#pragma once

#include <map>
#include <vector>

#include "engine/content/Asset.h"
#include "foundation/Common.h"
#include "foundation/Define.h"

template <class Key>
struct PoolSize {
    static void Describe(Description<PoolSize>& record) {
        record.Field("type", &PoolSize::type).Field("count", &PoolSize::count);
    }

    Key type{};
    int count = 0;
};
using VFXPool = PoolSize<Define::Effects>;
using ObjectPool = PoolSize<Define::Objects>;

template <class Key>
class PoolData : public DataAsset {
public:
    std::vector<PoolSize<Key>> data;
    std::map<Key, int> creationInfos;

    // Fills creationInfos, up to the first key that is listed twice.
    void Init() {
        creationInfos.clear();
        for (const PoolSize<Key>& entry : data) {
            if (creationInfos.emplace(entry.type, entry.count).second) continue;
            Log::Error("{} lists {} twice", name, EnumName(entry.type));
            return;
        }
    }
};

class VFXPoolData : public PoolData<Define::Effects> {
public:
    static void Describe(Description<VFXPoolData>& type);
};

class ObjectPoolData : public PoolData<Define::Objects> {
public:
    static void Describe(Description<ObjectPoolData>& type);
};
