/*
 * Reads a binary glTF file into a Model and builds scene objects from it. The Reader parses the
 * file when it is constructed; Read then converts textures, meshes, clips and nodes in that order,
 * because materials point at textures and nodes are checked against meshes. Positions, normals,
 * translations and rotations are mirrored on the way in. BuildModel later walks the flat node list
 * and relies on parents coming first.
 */
#include "engine/graphics/Model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>

#include "engine/content/Content.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// glTF is right-handed. Negating x makes it ours and leaves every model looking as it was made.
Vector4 MirrorVector(const Vector4& v) {
    return {-v.x, v.y, v.z, v.w};
}
// Mirroring x reverses turns about y and z but not those about x. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vector4 MirrorRotation(const Vector4& q) {
    return {q.x, -q.y, -q.z, q.w};
}

// Numbers that are missing keep the fallback, so an emissive factor of three numbers still gets
// its alpha of 1.
Vector4 VectorOr(const std::vector<double>& numbers, Vector4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

// Material factors in glTF are linear, while a Color holds display values: 0.22 becomes about 0.5.
// Alpha is left alone.
Color FromLinear(const Vector4& linear) {
    const Vector3 shown = glm::pow(Vector3(linear), Vector3(1 / 2.2F));
    return {shown.r, shown.g, shown.b, linear.a};
}

// Copies the bytes because they need not be aligned for T. A normalized number is divided by its
// type's maximum, so a byte of 255 becomes 1; otherwise it stays 255.
template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T number;
    std::memcpy(&number, bytes, sizeof number);
    return static_cast<float>(number) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

bool KeepImageEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/,
                      int /*width*/, int /*height*/, const unsigned char* bytes, int size, void* /*user*/) {
    image->image.assign(bytes, bytes + size);
    return true;
}

class Reader {
public:
    Reader(const std::string& path, Model& model) : model_(model) {
        tinygltf::TinyGLTF loader;
        // Must be set before loading, so that the images arrive still encoded, as ReadEncoded
        // takes them.
        loader.SetImageLoader(KeepImageEncoded, nullptr);
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromFile(&file_, &error, &warning, path)) throw ContentError("not binary glTF: " + error);
    }

    void Read() {
        for (const tinygltf::Image& image : file_.images) {
            model_.textures.push_back(std::make_unique<Texture>());
            model_.textures.back()->ReadEncoded({image.image.begin(), image.image.end()});
        }
        for (const tinygltf::Mesh& mesh : file_.meshes) {
            Model::Mesh& parts = model_.meshes.emplace_back();
            for (const tinygltf::Primitive& primitive : mesh.primitives) parts.push_back(ReadGeometry(primitive));
        }
        for (const tinygltf::Animation& animation : file_.animations) model_.clips.push_back(ReadClip(animation));

        // A file that names no default scene has -1 here and gets its first scene. With no scenes
        // at all, at() throws.
        const std::vector<int>& roots = file_.scenes.at(std::max(file_.defaultScene, 0)).nodes;
        const bool dropRoot = roots.size() == 1 && OnlyGroups(roots[0]);
        // OnlyGroups has already looked the root up with at(), so the plain index is in range. The
        // children of a dropped root get the parent -1.
        for (const int node : dropRoot ? file_.nodes[roots[0]].children : roots) ReadNode(node, -1);
    }

private:
    // Components that the file does not have are 1.
    std::vector<Vector4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = file_.accessors.at(index);
        const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& data = file_.buffers.at(view.buffer).data;
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t stride = view.byteStride != 0 ? view.byteStride : size * width;
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // A count of 0 is refused before 1 is taken from it, which would wrap round. The last
        // element needs only its own bytes, not a whole stride: ten of 12 bytes at a stride of 32
        // need 300, not 320. Matrices of more than four numbers do not fit a Vector4.
        if (width > 4 || accessor.count == 0 || start + stride * (accessor.count - 1) + size * width > data.size()) {
            throw ContentError("an accessor does not fit its buffer");
        }

        const auto read = NumberReader(accessor.componentType);
        std::vector<Vector4> values(accessor.count, Vector4(1));
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (int k = 0; k < width; ++k)
                values[i][k] = read(&data[start + stride * i + size * k], accessor.normalized);
        }
        return values;
    }

    static auto NumberReader(int componentType) -> float (*)(const unsigned char*, bool) {
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>;
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
            default: throw ContentError("an accessor has a type of number that is not supported");
        }
    }

    std::unique_ptr<Geometry> ReadGeometry(const tinygltf::Primitive& primitive) const {
        auto geometry = std::make_unique<Geometry>();
        std::vector<Geometry::Vertex>& vertices = geometry->vertices;
        vertices.resize(file_.accessors.at(primitive.attributes.at("POSITION")).count);
        // An attribute that is absent leaves the defaults of Geometry::Vertex, such as a normal
        // that points up. One with fewer values than there are positions makes at() throw.
        const auto readAttribute = [&](const char* name, auto store) {
            const auto attribute = primitive.attributes.find(name);
            if (attribute == primitive.attributes.end()) return;
            const std::vector<Vector4> values = ReadAccessor(attribute->second);
            for (std::size_t i = 0; i < vertices.size(); ++i) store(vertices[i], values.at(i));
        };
        readAttribute("POSITION", [](auto& vertex, const Vector4& value) { vertex.position = MirrorVector(value); });
        readAttribute("NORMAL", [](auto& vertex, const Vector4& value) { vertex.normal = MirrorVector(value); });
        readAttribute("COLOR_0", [](auto& vertex, const Vector4& value) { vertex.color = value; });
        readAttribute("TEXCOORD_0", [](auto& vertex, const Vector4& value) { vertex.uv = value; });

        if (primitive.indices < 0) {
            for (std::uint32_t i = 0; i < vertices.size(); ++i) geometry->indices.push_back(i);
        } else {
            // Indices come through the same reader as all other numbers, as floats in x, and each
            // is checked against the vertex count.
            for (const Vector4& index : ReadAccessor(primitive.indices)) {
                geometry->indices.push_back(static_cast<std::uint32_t>(index.x));
                if (geometry->indices.back() >= vertices.size()) throw ContentError("an index names no vertex");
            }
        }

        // Starts from a real vertex, since starting from zero would stretch the box to the origin.
        // For x from 2 to 6 the centre is 4 and the half size 2.
        Vector3 least = vertices.at(0).position;
        Vector3 most = least;
        for (const Geometry::Vertex& vertex : vertices) {
            least = glm::min(least, vertex.position);
            most = glm::max(most, vertex.position);
        }
        geometry->centre = (least + most) / 2.0F;
        geometry->halfSize = (most - least) / 2.0F;
        if (primitive.material >= 0) geometry->material = ReadMaterial(file_.materials.at(primitive.material));
        return geometry;
    }

    Material ReadMaterial(const tinygltf::Material& source) const {
        Material material;
        material.name = source.name;
        material.color = FromLinear(VectorOr(source.pbrMetallicRoughness.baseColorFactor, Vector4(1)));
        material.emission = FromLinear(VectorOr(source.emissiveFactor, {0, 0, 0, 1}));
        material.blend = source.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
        material.unlit = source.extensions.contains("KHR_materials_unlit");
        material.doubleSided = source.doubleSided;
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
            // The index names a glTF texture, whose source names an image; the model's textures
            // stand in the order of the images. The model owns the texture, and the material only
            // refers to it.
            material.texture = model_.textures.at(file_.textures.at(texture).source).get();
        }
        return material;
    }

    Clip ReadClip(const tinygltf::Animation& animation) const {
        Clip clip{animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            Track& track = clip.tracks.emplace_back();
            track.target = file_.nodes.at(channel.target_node).name;
            track.ease = sampler.interpolation == "STEP" ? Track::Ease::Step : Track::Ease::Linear;
            for (const Vector4& time : ReadAccessor(sampler.input)) track.times.push_back(time.x);
            track.values = ReadAccessor(sampler.output);
            // Cubic splines store a value and two tangents for each key, so 10 times come with 30
            // values and are refused here.
            if (track.values.size() != track.times.size()) throw ContentError("tracks must be LINEAR or STEP");
            // Translation sets no property and relies on the default of Track.
            if (channel.target_path == "translation") {
                for (Vector4& value : track.values) value = MirrorVector(value);
            } else if (channel.target_path == "rotation") {
                track.property = Track::Property::Rotation;
                for (Vector4& value : track.values) value = MirrorRotation(value);
            } else {
                track.property = Track::Property::Scale;
            }
            clip.length = std::max(clip.length, track.times.back());
        }
        return clip;
    }

    // An animated root must stay, because its track finds its target by name and would have
    // nothing to move.
    bool OnlyGroups(int index) const {
        for (const tinygltf::Animation& animation : file_.animations) {
            for (const tinygltf::AnimationChannel& channel : animation.channels) {
                if (channel.target_node == index) return false;
            }
        }
        const tinygltf::Node& node = file_.nodes.at(index);
        return node.mesh < 0 && node.translation.empty() && node.rotation.empty() && node.scale.empty();
    }

    void ReadNode(int index, int parent) {
        const tinygltf::Node& source = file_.nodes.at(index);
        // Stops endless recursion. In a file of three nodes whose last lists the first as its
        // child, the fourth visit finds three nodes already stored and throws.
        if (model_.nodes.size() == file_.nodes.size()) throw ContentError("the nodes do not form a tree");
        if (source.mesh >= std::ssize(model_.meshes)) throw ContentError(source.name + " names no mesh");
        const Vector4 rotation = MirrorRotation(VectorOr(source.rotation, {0, 0, 0, 1}));
        const int self = static_cast<int>(model_.nodes.size());
        // Stored before its children are read, so a parent's index is below theirs. The quaternion
        // takes w first, whereas glTF puts it last. Scale needs no mirroring, as it is the same in
        // both directions along an axis.
        model_.nodes.push_back(
            {source.name, parent, source.mesh, MirrorVector(VectorOr(source.translation, Vector4(0))),
             Quaternion(rotation.w, rotation.x, rotation.y, rotation.z), VectorOr(source.scale, Vector4(1))});
        for (const int child : source.children) ReadNode(child, self);
    }

    tinygltf::Model file_;
    Model& model_;
};

}  // namespace

void Model::ReadFile(const std::string& path) {
    Within(path, [&] {
        try {
            // The Reader looks up most of the file's references with at(), so a broken one
            // surfaces as std::out_of_range and is reported as a fault of the content.
            Reader(path, *this).Read();
        } catch (const std::out_of_range&) {
            throw ContentError("refers to something that it does not contain");
        }
    });
}

void BuildModel(SceneObject& object, std::string_view address) {
    const Ref<Model> model = Content::Load<Model>(address);
    object.GetOrAdd<ModelInstance>()->model = model;

    std::vector<Ref<SceneObject>> made;
    for (const Model::Node& node : model->nodes) {
        // `made` runs parallel to the model's nodes, and a parent comes before its children, so
        // its object already exists here.
        const Ref<SceneObject> child = SceneObject::Create(node.name, node.parent < 0 ? &object : made[node.parent]);
        child->layer = object.layer;
        child->SetLocalPosition(node.position);
        child->SetLocalRotation(node.rotation);
        child->SetLocalScale(node.scale);
        if (node.mesh >= 0) child->Add<MeshRenderer>()->SetMesh(model, node.mesh);
        made.push_back(child);
    }
}

}  // namespace engine
