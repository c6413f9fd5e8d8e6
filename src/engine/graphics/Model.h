// A glTF model, converted to our space. Its nodes, materials and clips are read at once; its vertices only when it is
// first drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/content/Asset.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace engine {

struct Geometry;

class Model : public Asset {
public:
    struct Node {
        std::string name;
        // Indices into `nodes` and `meshes`, or -1. A parent comes before its children.
        int parent = -1;
        int mesh = -1;
        Vector3 position;
        Quaternion rotation = kNoRotation;
        Vector3 scale{1};
    };

    Model();
    ~Model() override;
    void ReadFile(const std::string& path) override;

    std::vector<Node> nodes;
    // For each mesh, the materials of its parts.
    std::vector<std::vector<Material>> meshes;
    std::vector<Clip> clips;

    // One for each material of the mesh.
    const std::vector<Geometry>& Parts(int mesh);

private:
    std::string path_;
    std::vector<std::unique_ptr<Texture>> textures_;
    std::vector<std::vector<Geometry>> geometry_;
};

// Marks the object that a model's nodes hang under, so that an Animator finds the clips.
class ModelInstance : public Component {
public:
    Ref<Model> model;
};

// Adds the model's nodes under the object, on the object's layer, with a MeshRenderer on each that has a mesh. Throws
// ContentError.
void BuildModel(SceneObject& object, std::string_view address);

}  // namespace engine
