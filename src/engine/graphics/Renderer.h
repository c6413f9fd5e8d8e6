// The components that cameras draw. None of them costs anything in a game frame: they are only read when a picture is
// made. A camera draws those that are running and lie on one of its layers.
#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class DrawList;
class Model;

class Renderer : public Component, public Roster<Renderer> {
public:
    static void Describe(Description<Renderer>& type);

    // One for each part of a mesh; never empty.
    std::vector<Material> materials{Material{}};
    Material& MainMaterial() { return materials.front(); }
    // Of every material. As the field "color", a track can animate it.
    void SetColor(Color color);

    virtual void Draw(DrawList& list) = 0;

private:
    // The authored fields lay their members over what the model gave.
    void ChangeAllMaterials(const Json& changes);
    void ChangeNamedMaterials(const Json& changesByName);
};

class MeshRenderer : public Renderer {
public:
    static void Describe(Description<MeshRenderer>& type);

    // Takes the mesh's materials too. `mesh` counts the model's meshes.
    void SetMesh(Ref<Model> model, int mesh);
    void Draw(DrawList& list) override;

private:
    void SetFirstMesh(Ref<Model> model) { SetMesh(model, 0); }

    Ref<Model> model_;
    int mesh_ = 0;
};

// A ribbon that faces the camera. The texture runs once along each segment. Unlit and alpha-blended.
class LineRenderer : public Renderer {
public:
    static void Describe(Description<LineRenderer>& type);

    LineRenderer();

    std::vector<Vector3> points;
    bool worldSpace = true;
    float width = 0.2F;

    void Draw(DrawList& list) override;
};

// Camera: a billboard. Ground: flat in the object's x and z. Forward: upright in its x and y. Velocity, for particles
// only: a streak along the way they move.
enum class Facing { Camera, Ground, Forward, Velocity };

// A picture in the world, centred on its object: a marker, a glow, a soft shadow. Unlit and alpha-blended.
class QuadRenderer : public Renderer {
public:
    static void Describe(Description<QuadRenderer>& type);

    QuadRenderer();

    Vector2 size{1, 1};
    Facing facing = Facing::Camera;

    void Draw(DrawList& list) override;
};

}  // namespace engine
