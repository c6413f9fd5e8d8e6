// A list of listeners. Each belongs to an object and is skipped once that object is gone, so a listener may capture
// `this`. Listeners run in the order added, may change the list, and one that throws does not stop the others.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

namespace detail {
struct AuthoredCall {
    Ref<Object> target;
    std::function<void(const Json& eventValue)> call;
};
std::vector<AuthoredCall> ReadAuthoredCalls(const Json& json, Ref<SceneObject> origin);
}  // namespace detail

template <class... Args>
class Event {
public:
    void Add(Ref<Object> owner, std::function<void(Args...)> listener) {
        listeners_.push_back({owner, std::move(listener)});
    }
    void Remove(Ref<Object> owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }

    void operator()(Args... args) {
        Remove(nullptr);
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) {
            if (listener.owner) Guarded("event listener", [&] { listener.call(args...); });
        }
    }

    // As an authored field: "Operation", {"call": "Operation", "target": "Name", "argument": ...} or a list of these.
    // Without a target, the nearest object from here upward that has the operation is called. Without an argument, the
    // operation gets the event's value, or the sending object if it takes one.
    void ReadJson(const Json& json, const Ref<SceneObject>& origin) {
        for (detail::AuthoredCall& authored : detail::ReadAuthoredCalls(json, origin)) {
            Add(authored.target, [call = std::move(authored.call)]([[maybe_unused]] Args... args) {
                if constexpr (std::is_constructible_v<Json, Args...>) {
                    call(Json(args...));
                } else {
                    call(Json());
                }
            });
        }
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace engine
