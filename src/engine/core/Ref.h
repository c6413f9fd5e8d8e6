// Handles to engine objects.
//
// A Ref to something destroyed reads as empty, wherever it is kept. Using an empty Ref throws EmptyRefError, which the
// frame loop catches and logs. Refs are trivially copyable, need only a forward declaration to be held, and belong to
// the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace engine {

class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
// One counter per slot, raised when the slot's object dies. Slot 0 never matches, which makes the empty Ref.
extern const std::uint32_t* slotGenerations;
[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);
}  // namespace detail

// The base of everything that a Ref can point to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    template <class>
    friend class Ref;

    std::uint32_t slot_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (!object) return;
        slot_ = static_cast<const Object*>(object)->slot_;
        generation_ = detail::slotGenerations[slot_];
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(Ref<U> other)
        : Ref(static_cast<T*>(other.Get())) {}

    // The object or null. The pointer is good until the end of this frame.
    T* Get() const { return detail::slotGenerations[slot_] == generation_ ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowEmptyRef(typeid(Ref));
        return object;
    }
    T& operator*() const { return *operator->(); }

    // Empty unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All empty handles are equal, whatever they once pointed to.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
