// Collects what the renderers show to one camera: drops what is out of view, sorts the rest and joins what it can.
#pragma once

#include <vector>

#include "engine/graphics/Frame.h"

namespace engine {

class Camera;

Vector4 Premultiplied(const Color& color, Blend blend);

class DrawList {
public:
    DrawList(const Camera& camera, CameraPass& pass, std::vector<SpriteVertex>& vertices);

    const Vector3& Right() const { return right_; }
    const Vector3& Up() const { return up_; }
    // Of length 1.
    Vector3 TowardsEye(const Vector3& point) const;

    // `tint` multiplies the material's colour.
    void AddMesh(Geometry& geometry, const Matrix4& toWorld, const Material& material, const Color& tint = kWhite);

    // Quads that follow have this material, and are sorted as one thing at this place.
    void BeginQuads(const Material& material, const Vector3& place);
    // The texture's right and top lie at centre + halfRight and centre + halfUp.
    void AddQuad(const Vector3& centre, const Vector3& halfRight, const Vector3& halfUp, const Color& tint = kWhite);

    // Fills the pass.
    void Close();

private:
    // clang-tidy 14 finds a throw in std::variant's assignment, which these alternatives, all of plain data, never
    // reach.
    template <class Draw>
    struct Sorted {  // NOLINT(bugprone-exception-escape)
        int order;
        float distance;
        Draw draw;
    };

    // False for a box that is out of view. Otherwise the area that the pass changes grows to hold it.
    bool Admit(const Vector4& centre, const Vector4& x, const Vector4& y, const Vector4& z);
    void AppendQuads(const SpriteRun& run);

    CameraPass& pass_;
    std::vector<SpriteVertex>& frameVertices_;
    bool orthographic_;
    Vector3 eye_, right_, up_, forward_;
    // Of all that was admitted, from -1 to 1 across the viewport.
    Vector2 least_{1}, most_{-1};

    std::vector<Sorted<MeshDraw>> opaque_;
    std::vector<Sorted<BlendedDraw>> blended_;
    std::vector<SpriteVertex> quadVertices_;
    const Material* quadMaterial_ = nullptr;
    Vector4 quadTextureTransform_;
    std::size_t quadRun_ = 0;
};

}  // namespace engine
