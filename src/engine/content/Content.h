// Assets by address and label.
//
// An address is a key in the catalogue, never a file path. Every file under a content root is listed under its relative
// path (without ".json"); content/catalogue/*.json adds more:
//   "folders":   {"Assets/_Prefabs/": "templates/"}     other prefixes for whole folders
//   "addresses": {"Some/Name": "sounds/click.ogg"}      other names for single files
//   "labels":    {"VFX": ["templates/Effects/"]}        groups, by the beginnings of listed paths
//
// LoadAsync completes on the main thread in a later frame, never inside the call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Event.h"

namespace engine {

// A result that comes in a later frame. A default one is empty: it is never pending and never calls back.
template <class Result>
class Pending {
public:
    Pending() = default;
    static Pending Begin() { return Pending(std::make_shared<State>()); }

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done; }
    bool IsPending() const { return state_ && !state_->done; }
    // Empty until done, and after a failure.
    Result Get() const { return state_ ? state_->result : Result{}; }

    // Calls back on completion (at once if that is past), unless the owner is gone by then.
    void Then(Ref<Object> owner, std::function<void(Result)> callback) const {
        if (IsPending())
            state_->completed.Add(owner, std::move(callback));
        else if (IsDone() && owner)
            callback(state_->result);
    }

    void Complete(Result result) const {
        state_->result = result;
        state_->done = true;
        std::exchange(state_->completed, {})(result);
    }

private:
    struct State {
        bool done = false;
        Result result{};
        Event<Result> completed;
    };

    explicit Pending(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

template <class T>
using Loading = Pending<Ref<T>>;

namespace Content {

namespace detail {
// Makes an unread asset of the class asked for; null for data assets, whose files name their class.
using AssetMaker = std::unique_ptr<Asset> (*)();
enum class Hold { ForTheRun, Counted };

Ref<Asset> Load(std::string_view address, AssetMaker maker, Hold hold);
void InNextFrame(std::function<void()> work);
void CompleteLoads();
void Reset();
[[noreturn]] void ThrowWrongType(std::string_view address);

template <class T>
Ref<T> Load(std::string_view address, Hold hold) {
    AssetMaker maker = nullptr;
    if constexpr (!std::is_base_of_v<DataAsset, T>) {
        maker = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
    }
    const Ref<T> asset = Load(address, maker, hold).template As<T>();
    if (!asset) ThrowWrongType(address);
    return asset;
}
}  // namespace detail

// Lists the folder's files. An address that is listed already now means the new file.
void AddRoot(const std::string& folder);
bool Exists(std::string_view address);
// Throws ContentError for an unknown address.
const std::string& FileOf(std::string_view address);
// Sorted.
std::vector<std::string> AddressesUnder(std::string_view prefix);
// The members of a label; for a key that is no label, the address itself if it exists.
std::vector<std::string> AddressesOf(std::string_view labelOrAddress);

// At once, and kept for the rest of the run. Throws ContentError.
template <class T>
Ref<T> Load(std::string_view address) {
    return detail::Load<T>(address, detail::Hold::ForTheRun);
}

// A built-in resource: a file under resources/, by its path there. Empty when there is none.
template <class T>
Ref<T> LoadResource(std::string_view path) {
    const std::string address = "resources/" + std::string(path);
    return Exists(address) ? Load<T>(address) : nullptr;
}

// Counted: the asset is unloaded when every such load has been released. A failure is reported and gives an empty
// result.
template <class T>
Loading<T> LoadAsync(std::string address) {
    auto loading = Loading<T>::Begin();
    detail::InNextFrame([loading, address = std::move(address)] {
        Ref<T> asset;
        Guarded("load", [&] { asset = detail::Load<T>(address, detail::Hold::Counted); });
        loading.Complete(asset);
    });
    return loading;
}

template <class T>
Pending<std::vector<Ref<T>>> LoadAllAsync(std::string labelOrAddress) {
    auto loading = Pending<std::vector<Ref<T>>>::Begin();
    detail::InNextFrame([loading, key = std::move(labelOrAddress)] {
        std::vector<Ref<T>> assets;
        for (const std::string& address : AddressesOf(key)) {
            Guarded("load", [&] { assets.push_back(detail::Load<T>(address, detail::Hold::Counted)); });
        }
        loading.Complete(assets);
    });
    return loading;
}

void Release(Ref<Asset> asset);

// Builds the template at the top level of the scene that is active on completion. The load is released with the object.
Loading<SceneObject> InstantiateAsync(std::string address);
// Destroys an object made by InstantiateAsync. False, and nothing happens, for any other.
bool ReleaseInstance(Ref<SceneObject> instance);

}  // namespace Content

}  // namespace engine
