/*
 * Gives each Object a slot and raises that slot's counter when the object dies, so that older Refs
 * stop matching. Freed slots are reused before the table grows.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

// An empty Ref holds generation 0, so it never matches this 1, even before the first Object
// exists.
constexpr std::uint32_t kNoObject = 1;

struct Slots {
    std::vector<std::uint32_t> generations{kNoObject};
    std::vector<std::uint32_t> free;
};

// Never freed: objects with static storage may die after it.
Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

const std::uint32_t* detail::slotGenerations = &kNoObject;

void detail::ThrowEmptyRef(const std::type_info& refType) {
    // The buffer comes from malloc, hence the copy and the free; it is null on failure.
    char* demangled = abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr);
    const std::string name = demangled ? demangled : refType.name();
    std::free(demangled);
    throw EmptyRefError("used an empty " + name);
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(slots.generations.size());
        slots.generations.push_back(0);
        // Growing may move the array, which would leave the pointer dangling.
        detail::slotGenerations = slots.generations.data();
    }
    slot_ = slots.free.back();
    slots.free.pop_back();
}

Object::~Object() {
    Slots& slots = TheSlots();
    ++slots.generations[slot_];
    slots.free.push_back(slot_);
}

}  // namespace engine
