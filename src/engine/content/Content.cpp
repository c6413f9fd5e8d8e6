/*
 * Turns addresses into loaded assets, which one shared state owns while callers hold references.
 * An address leads through the catalogue to a file, and the file to a cached entry that is read on
 * first use. Asynchronous requests only queue work; CompleteLoads runs the queue, then releases
 * the templates of instances whose object is gone.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/content/Catalogue.h"
#include "engine/content/Description.h"
#include "engine/content/JsonFiles.h"
#include "engine/content/Template.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Release unloads the asset when countedLoads falls to 0, unless keptForTheRun is set.
struct LoadedAsset {
    std::unique_ptr<Asset> asset;
    int countedLoads = 0;
    bool keptForTheRun = false;
};

struct Instance {
    Ref<SceneObject> object;
    Ref<Asset> source;
};

struct State {
    Catalogue catalogue;
    std::map<std::string, LoadedAsset> assetsByFile;
    // By their text, so that every copy of a template shares them.
    std::map<std::string, std::unique_ptr<DataAsset>> inlineAssets;
    std::vector<std::function<void()>> nextFrameWork;
    std::vector<Instance> instances;
};

State state;

std::unique_ptr<DataAsset> MakeDataAsset(const Json& json) {
    const std::string& name = Within("type", [&]() -> const std::string& { return json["type"].AsString(); });
    const TypeInfo* type = TypeInfo::Find(name);
    // Null for an unknown name or a class that cannot be default-constructed; the cast below then
    // gives null too and the error covers both.
    std::unique_ptr<Object> object = type && type->make ? type->make() : nullptr;
    if (!dynamic_cast<DataAsset*>(object.get())) throw ContentError("no data asset class is named " + name);
    return std::unique_ptr<DataAsset>(static_cast<DataAsset*>(object.release()));
}

void ReadDataFields(DataAsset& asset, Json fields) {
    // It has already chosen the class; left in, it would be looked up as a field.
    fields.Erase("type");
    TypeInfo::Find(typeid(asset))->ReadFields(static_cast<Object*>(&asset), fields, nullptr);
}

LoadedAsset& ReadAsset(const std::string& file, Content::detail::AssetMaker maker) {
    if (const auto known = state.assetsByFile.find(file); known != state.assetsByFile.end()) return known->second;
    std::unique_ptr<Asset> asset = maker ? maker() : MakeDataAsset(JsonFiles::InFile(file));
    asset->name = std::filesystem::path(file).stem();
    // Listed before it is read, so that assets can refer to each other.
    LoadedAsset& loaded = state.assetsByFile[file];
    loaded.asset = std::move(asset);
    try {
        loaded.asset->ReadFile(file);
    } catch (...) {
        // Left in place, the entry would make a later load take this half-read asset for a
        // finished one.
        state.assetsByFile.erase(file);
        throw;
    }
    return loaded;
}

}  // namespace

REGISTER_TYPE(DataAsset, Asset);

void DataAsset::ReadFile(const std::string& path) {
    ReadDataFields(*this, JsonFiles::InFile(path));
}

void TextAsset::ReadFile(const std::string& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw ContentError("cannot be read");
    text = std::move(*bytes);
}

Ref<DataAsset> detail::ReadInlineAsset(const Json& json) {
    // Null for new text and also after a failed reading, which is therefore tried again.
    std::unique_ptr<DataAsset>& known = state.inlineAssets[json.Dump()];
    if (!known) {
        std::unique_ptr<DataAsset> asset = MakeDataAsset(json);
        asset->name = json["type"].AsString();
        ReadDataFields(*asset, json);
        known = std::move(asset);
    }
    return known.get();
}

Ref<Asset> Content::detail::Load(std::string_view address, AssetMaker maker, Hold hold) {
    const std::string file = FileOf(address);
    LoadedAsset& loaded = Within(file, [&]() -> LoadedAsset& { return ReadAsset(file, maker); });
    if (hold == Hold::Counted) {
        ++loaded.countedLoads;
    } else {
        loaded.keptForTheRun = true;
    }
    return loaded.asset.get();
}

void Content::detail::ThrowWrongType(std::string_view address) {
    throw ContentError(std::string(address) + " is not of the class asked for");
}

void Content::detail::InNextFrame(std::function<void()> work) {
    state.nextFrameWork.push_back(std::move(work));
}

void Content::detail::CompleteLoads() {
    // The queue is emptied before it runs, so work added by a callback waits for the next call.
    for (const auto& work : std::exchange(state.nextFrameWork, {})) Guarded("load", work);
    // Comes after the queue, so an instantiation that has just failed is swept too and gives back
    // its template, if loaded.
    std::erase_if(state.instances, [](const Instance& instance) {
        if (!instance.object) Release(instance.source);
        return !instance.object;
    });
}

void Content::detail::Reset() {
    // The old assets are destroyed at the closing brace. By then state is new, so a Release they
    // make finds no entry.
    const State old = std::exchange(state, {});
    JsonFiles::Clear();
}

void Content::AddRoot(const std::string& folder) {
    state.catalogue.AddRoot(folder);
}

bool Content::Exists(std::string_view address) {
    return state.catalogue.FileOf(address) != nullptr;
}

const std::string& Content::FileOf(std::string_view address) {
    const std::string* file = state.catalogue.FileOf(address);
    if (!file) throw ContentError("nothing has the address " + std::string(address));
    return *file;
}

std::vector<std::string> Content::AddressesUnder(std::string_view prefix) {
    return state.catalogue.AddressesUnder(prefix);
}

std::vector<std::string> Content::AddressesOf(std::string_view labelOrAddress) {
    return state.catalogue.AddressesOf(labelOrAddress);
}

void Content::Release(Ref<Asset> asset) {
    const auto entry = std::find_if(state.assetsByFile.begin(), state.assetsByFile.end(),
                                    [&](const auto& known) { return known.second.asset.get() == asset.Get(); });
    if (entry == state.assetsByFile.end() || entry->second.countedLoads == 0) return;
    // After two counted loads, the first release goes from 2 to 1 and keeps the asset; the second
    // reaches 0.
    if (--entry->second.countedLoads > 0 || entry->second.keptForTheRun) return;
    // Taken out first: an asset may release others as it goes.
    const std::unique_ptr<Asset> unloaded = std::move(entry->second.asset);
    state.assetsByFile.erase(entry);
}

Loading<SceneObject> Content::InstantiateAsync(std::string address) {
    auto loading = Loading<SceneObject>::Begin();
    detail::InNextFrame([loading, address = std::move(address)] {
        Instance instance;
        Guarded("instantiate", [&] {
            const Ref<Template> source = detail::Load<Template>(address, detail::Hold::Counted);
            // Stored before Instantiate, so that CompleteLoads can release the template even if
            // building throws.
            instance.source = source;
            instance.object = source->Instantiate();
        });
        // Listed before the callbacks run, so that they can already pass the object to
        // ReleaseInstance.
        state.instances.push_back(instance);
        loading.Complete(instance.object);
    });
    return loading;
}

bool Content::ReleaseInstance(Ref<SceneObject> instance) {
    // An empty reference is refused first, as it could equal an entry whose object is gone.
    const bool isOurs = instance && std::any_of(state.instances.begin(), state.instances.end(),
                                                [&](const Instance& known) { return known.object == instance; });
    // The template's load is given back later, when CompleteLoads finds the object gone.
    if (isOurs) instance->Destroy();
    return isOurs;
}

}  // namespace engine
