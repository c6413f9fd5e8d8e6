#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace engine::PhysicsWorld {
namespace {

// The serial numbers of two colliders, the older first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;
using Contacts = std::map<PairKey, std::pair<Ref<Collider>, Ref<Collider>>>;

std::vector<Collider*> colliders;
std::vector<RigidBody*> bodies;
Contacts contacts;

// A running collider as one report sees it. Its object and shape are looked up once for the whole report, which tests
// every trigger of a moving object against every collider.
struct Entry {
    Collider* collider;
    const SceneObject* object;
    const Shape* shape = nullptr;

    const Shape& WorldShape() {
        if (!shape) shape = &collider->WorldShape();
        return *shape;
    }
};
// Kept from one report to the next, so that a report allocates nothing for it.
std::vector<Entry> entries;

void FindContactsOf(const SceneObject& moving, Entry& own, Contacts& found) {
    const Shape& shape = own.WorldShape();
    for (Entry& other : entries) {
        if (!own.collider->isTrigger && !other.collider->isTrigger) continue;
        if (other.object == &moving || !shape.SpheresMeet(other.WorldShape()) || !shape.Overlaps(other.WorldShape())) {
            continue;
        }
        Collider* older = own.collider->Serial() < other.collider->Serial() ? own.collider : other.collider;
        Collider* newer = older == other.collider ? own.collider : other.collider;
        found[{older->Serial(), newer->Serial()}] = {older, newer};
    }
}

}  // namespace

void Add(Collider& collider) {
    const auto isOlder = [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); };
    colliders.insert(std::upper_bound(colliders.begin(), colliders.end(), &collider, isOlder), &collider);
}

void Remove(Collider& collider) {
    std::erase(colliders, &collider);
    std::erase_if(contacts, [serial = collider.Serial()](const auto& contact) {
        return contact.first.first == serial || contact.first.second == serial;
    });
}

void Add(RigidBody& body) {
    bodies.push_back(&body);
}

void Remove(RigidBody& body) {
    std::erase(bodies, &body);
}

const std::vector<Collider*>& Colliders() {
    return colliders;
}

void ReportNewContacts() {
    entries.clear();
    for (Collider* collider : colliders) entries.push_back({collider, collider->sceneObject.Get()});
    Contacts now;
    for (const RigidBody* body : bodies) {
        const SceneObject* moving = body->sceneObject.Get();
        for (Entry& entry : entries) {
            if (entry.object == moving) FindContactsOf(*moving, entry, now);
        }
    }
    Contacts entered = now;
    std::erase_if(entered, [](const auto& contact) { return contacts.contains(contact.first); });
    contacts = std::move(now);
    for (const auto& contact : entered) {
        // An earlier report may have switched one of the two off.
        if (!contacts.contains(contact.first)) continue;
        const auto [older, newer] = contact.second;
        World::ReportTrigger(*older->sceneObject, newer);
        World::ReportTrigger(*newer->sceneObject, older);
    }
}

}  // namespace engine::PhysicsWorld
