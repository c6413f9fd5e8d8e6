// The running colliders and bodies, and the contacts between them. Not for game code.
#pragma once

#include <vector>

namespace engine {

class Collider;
class RigidBody;

namespace PhysicsWorld {

void Add(Collider& collider);
void Remove(Collider& collider);
void Add(RigidBody& body);
void Remove(RigidBody& body);
// In order of creation.
const std::vector<Collider*>& Colliders();

void ReportNewContacts();

}  // namespace PhysicsWorld

}  // namespace engine
