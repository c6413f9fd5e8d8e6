// A glTF model, converted to our space.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/content/Asset.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Triangles that share a material.
struct Geometry : Object {
    struct Vertex {
        Vector3 position;
        Vector3 normal{0, 1, 0};
        // Linear.
        Vector4 color{1};
        Vector2 uv;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // The box around the vertices.
    Vector3 centre;
    Vector3 halfSize;
    Material material;
};

class Model : public Asset {
public:
    using Mesh = std::vector<std::unique_ptr<Geometry>>;

    struct Node {
        std::string name;
        // Indices into `nodes` and `meshes`, or -1. A parent comes before its children.
        int parent = -1;
        int mesh = -1;
        Vector3 position;
        Quaternion rotation = kNoRotation;
        Vector3 scale{1};
    };

    void ReadFile(const std::string& path) override;

    std::vector<Node> nodes;
    std::vector<Mesh> meshes;
    std::vector<Clip> clips;
    std::vector<std::unique_ptr<Texture>> textures;
};

// Marks the object that a model's nodes hang under, so that an Animator finds the clips.
class ModelInstance : public Component {
public:
    Ref<Model> model;
};

// Adds the model's nodes under the object, on the object's layer, with a MeshRenderer on each that has a mesh. A single
// root that only groups the others is left out. Throws ContentError.
void BuildModel(SceneObject& object, std::string_view address);

}  // namespace engine
