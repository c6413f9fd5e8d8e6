// Shapes for physics queries and triggers. They follow their object's transform, and count while they are running.
#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    static void Describe(Description<Collider>& type);

    // A trigger reports contacts (Component::OnTriggerEnter) where either object has a RigidBody. Queries see triggers
    // too.
    bool isTrigger = false;

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    Vector3 WorldCenter() const { return WorldShape().center; }
    const Shape& WorldShape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Reshape() { shapeVersion_ = 0; }

private:
    virtual Shape MakeShape(const Vector3& center, const Vector3& scale) const = 0;

    Vector3 center_{0};
    mutable Shape shape_;
    mutable std::uint32_t shapeVersion_ = 0;
};

class SphereCollider : public Collider {
public:
    static void Describe(Description<SphereCollider>& type);

    // Scaled by the object's largest axis.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    Shape MakeShape(const Vector3& center, const Vector3& scale) const override;

    float radius_ = 0.5F;
};

class BoxCollider : public Collider {
public:
    static void Describe(Description<BoxCollider>& type);

    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& size);

private:
    Shape MakeShape(const Vector3& center, const Vector3& scale) const override;

    Vector3 size_{1};
};

}  // namespace engine
