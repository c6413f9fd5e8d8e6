/*
 * Turns meshes, lines and flat pictures into entries of a DrawList, and lays authored changes over
 * their materials. Each Draw reads the object's pose afresh and keeps nothing between pictures.
 * SetMesh replaces the whole material list, so a colour or material change has to come after it to
 * last.
 */
#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/content/Description.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Model.h"

namespace engine {

void Material::Describe(Description<Material>& type) {
    type.Field("name", &Material::name)
        .Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("tintEmission", &Material::tintEmission)
        .Field("texture", &Material::texture)
        .Field("textureScale", &Material::textureScale)
        .Field("textureOffset", &Material::textureOffset)
        .Field("textureScroll", &Material::textureScroll)
        .Field("blend", &Material::blend)
        .Field("unlit", &Material::unlit)
        .Field("doubleSided", &Material::doubleSided)
        .Field("order", &Material::order);
}

REGISTER_TYPE(Renderer, Component);
void Renderer::Describe(Description<Renderer>& type) {
    type.Field("material", &Renderer::ChangeAllMaterials)
        .Field("materials", &Renderer::ChangeNamedMaterials)
        .Field("color", &Renderer::SetColor);
}

void Renderer::SetColor(Color color) {
    for (Material& material : materials) material.color = color;
}

void Renderer::ChangeAllMaterials(const Json& changes) {
    for (Material& material : materials) ReadValue(changes, material);
}

// The first material of that name is changed, and later ones with the same name are not. An
// unknown name throws, with the changes before it already made.
void Renderer::ChangeNamedMaterials(const Json& changesByName) {
    for (const Json::Member& changes : changesByName.Members()) {
        const auto material = std::ranges::find(materials, changes.first, &Material::name);
        if (material == materials.end()) throw ContentError("there is no material " + changes.first);
        ReadValue(changes.second, *material);
    }
}

REGISTER_TYPE(MeshRenderer, Renderer);
void MeshRenderer::Describe(Description<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::SetFirstMesh);
}

void MeshRenderer::SetMesh(Ref<Model> model, int mesh) {
    // Checked before anything is stored, so a failure leaves the old mesh in place. Refusing a
    // mesh without parts also keeps the materials from ending up empty.
    if (mesh >= std::ssize(model->meshes) || model->meshes[mesh].empty()) throw ContentError("there is no such mesh");
    model_ = model;
    mesh_ = mesh;
    materials.clear();
    for (const auto& part : model->meshes[mesh]) materials.push_back(part->material);
}

void MeshRenderer::Draw(DrawList& list) {
    if (!model_) return;
    const Model::Mesh& parts = model_->meshes[mesh_];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The list may be shorter than the parts, and the last material then serves the rest: with
        // one material, three parts all use it.
        list.AddMesh(*parts[i], sceneObject->LocalToWorld(), materials[std::min(i, materials.size() - 1)]);
    }
}

REGISTER_TYPE(LineRenderer, Renderer);
void LineRenderer::Describe(Description<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("width", &LineRenderer::width);
}

LineRenderer::LineRenderer() {
    MainMaterial().blend = Blend::Alpha;
}

// Draws one quad for each pair of neighbours, so fewer than two points draw nothing.
void LineRenderer::Draw(DrawList& list) {
    const auto pointAt = [&](std::size_t i) { return worldSpace ? points[i] : sceneObject->ToWorld(points[i]); };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 half = (pointAt(i) - pointAt(i - 1)) / 2.0F;
        const Vector3 middle = pointAt(i - 1) + half;
        list.BeginQuads(MainMaterial(), middle);
        // Square to both the segment and the view, which turns the ribbon to the camera. From (0,
        // 0, 0) to (4, 0, 0) with a width of 0.2, the quad reaches 2 along the line and 0.1 to
        // each side of its middle.
        list.AddQuad(middle, half, Normalized(glm::cross(half, list.TowardsEye(middle))) * (width / 2));
    }
}

REGISTER_TYPE(QuadRenderer, Renderer);
void QuadRenderer::Describe(Description<QuadRenderer>& type) {
    type.Field("size", &QuadRenderer::size).Field("facing", &QuadRenderer::facing);
}

QuadRenderer::QuadRenderer() {
    MainMaterial().blend = Blend::Alpha;
}

void QuadRenderer::Draw(DrawList& list) {
    const Matrix4& toWorld = sceneObject->LocalToWorld();
    Vector3 right = toWorld[0];
    // These axes still carry the object's scale. For a billboard only their lengths are kept, so a
    // size of 2 on an object scaled by 3 reaches 3 from the centre.
    Vector3 up = toWorld[facing == Facing::Ground ? 2 : 1];
    if (facing == Facing::Camera) {
        right = list.Right() * Length(right);
        up = list.Up() * Length(up);
    }
    list.BeginQuads(MainMaterial(), toWorld[3]);
    list.AddQuad(toWorld[3], right * (size.x / 2), up * (size.y / 2));
}

}  // namespace engine
