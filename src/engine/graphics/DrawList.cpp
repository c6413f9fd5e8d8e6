/*
 * Gathers what one camera draws, culls it, sorts it and hands it to a CameraPass. Meshes may be
 * added at any time, but AddQuad needs a BeginQuads before it, and nothing reaches the pass until
 * Close. Admit both rejects what is out of view and grows the bounds from which Close derives the
 * changed area. Quad vertices wait in a list of their own, because their final order is known only
 * after sorting.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Model.h"

namespace engine {
namespace {

const Vector4 kPlainTextureTransform{1, 1, 0, 0};
// The changed area moves in steps of this many pixels, with room for the smoothed edge.
constexpr float kAreaStep = 16;

Vector4 TextureTransform(const Material& material) {
    // Scale goes in x and y, offset in z and w. Only the fraction of the scroll is kept, so
    // coordinates stay small and precise in a long run: 0.25 per second after 10 seconds is 2.5,
    // used as 0.5.
    return {material.textureScale, material.textureOffset + glm::fract(material.textureScroll * Time::Seconds())};
}

float OneIf(bool condition) {
    return condition ? 1.0F : 0.0F;
}

Sides SidesOf(const Material& material, const Matrix4& toWorld) {
    if (material.doubleSided) return Sides::Both;
    // A negative determinant means the transform mirrors the mesh, which reverses the winding of
    // its triangles.
    return glm::determinant(glm::mat3(toWorld)) < 0 ? Sides::Mirrored : Sides::Front;
}

}  // namespace

// An alpha of 0 makes additive colour add without dimming what lies behind, under the usual
// premultiplied blend. Thus (1, 0.5, 0) at alpha 0.5 gives (0.5, 0.25, 0) with alpha 0 if
// additive, and with alpha 1 and undimmed colour if opaque.
Vector4 Premultiplied(const Color& color, Blend blend) {
    const float alpha = blend == Blend::Opaque ? 1 : Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, blend == Blend::Additive ? 0 : alpha};
}

DrawList::DrawList(const Camera& camera, CameraPass& pass, std::vector<SpriteVertex>& vertices)
    : pass_(pass),
      frameVertices_(vertices),
      orthographic_(camera.orthographic),
      eye_(camera.sceneObject->Position()),
      right_(camera.sceneObject->Right()),
      up_(camera.sceneObject->Up()),
      forward_(camera.sceneObject->Forward()) {}

Vector3 DrawList::TowardsEye(const Vector3& point) const {
    return orthographic_ ? -forward_ : Normalized(eye_ - point);
}

// Takes a box in clip space as its centre and three half axes, and returns false if it lies wholly
// beyond one clip plane. A box outside near a corner of the view can still pass, which costs a
// draw but never loses a visible object.
bool DrawList::Admit(const Vector4& centre, const Vector4& x, const Vector4& y, const Vector4& z) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0F, 1.0F}) {
            const auto inward = [&](const Vector4& v) { return v.w + side * v[axis]; };
            // The centre plus the absolute share of each half axis is the value at the box's
            // innermost corner; if even that is negative, the whole box is outside.
            if (inward(centre) + std::abs(inward(x)) + std::abs(inward(y)) + std::abs(inward(z)) < 0) return false;
        }
    }
    if (pass_.IsOpaque()) return true;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: 5 means +x, -y, +z.
        const Vector4 corner = centre + (i & 1 ? x : -x) + (i & 2 ? y : -y) + (i & 4 ? z : -z);
        const bool behindEye = corner.w <= 0;
        // A corner at or behind the eye has no usable projection, so the bounds grow to the full
        // -1..1 instead.
        least_ = glm::min(least_, behindEye ? Vector2(-1) : Vector2(corner) / corner.w);
        most_ = glm::max(most_, behindEye ? Vector2(1) : Vector2(corner) / corner.w);
    }
    return true;
}

void DrawList::AddMesh(Geometry& geometry, const Matrix4& toWorld, const Material& material, const Color& tint) {
    const Color color = material.color * tint;
    const bool opaque = material.blend == Blend::Opaque;
    if (!opaque && color.a <= 0) return;
    const Matrix4 toClip = pass_.view.toClip * toWorld;
    const Vector4 centre(geometry.centre, 1);
    const Vector3& half = geometry.halfSize;
    // A matrix column is the image of one local axis, so scaling it by the half size gives that
    // half axis in clip space.
    if (!Admit(toClip * centre, toClip[0] * half.x, toClip[1] * half.y, toClip[2] * half.z)) return;

    const Color& glow = material.emission;
    const MeshDraw draw{&geometry,
                        TextureUse::Of(material.texture, true),
                        SidesOf(material, toWorld),
                        {toWorld,
                         {color.r, color.g, color.b, color.a},
                         {glow.r, glow.g, glow.b, OneIf(material.tintEmission)},
                         TextureTransform(material),
                         {OneIf(material.unlit), OneIf(!opaque), OneIf(material.blend != Blend::Additive), 0}}};
    const float distance = Distance(eye_, toWorld * centre);
    if (opaque) {
        // Grouped by the state they need, since changing that is dear; within a group, near things hide far ones.
        opaque_.push_back({static_cast<int>(draw.sides) + (draw.texture.texture ? 4 : 0), distance, draw});
    } else {
        // The negated distance makes the ascending sort in Close run from far to near, as blending
        // needs; material.order still goes first.
        blended_.push_back({material.order, -distance, draw});
    }
}

void DrawList::BeginQuads(const Material& material, const Vector3& place) {
    // Only the address is kept, so the material must live until the last AddQuad of this run.
    quadMaterial_ = &material;
    quadTextureTransform_ = TextureTransform(material);
    // An index, since a pointer into blended_ would dangle when the vector grows. The run is
    // sorted as one item by its place, whatever the positions of its quads.
    quadRun_ = blended_.size();
    const TextureUse texture = TextureUse::Of(material.texture, quadTextureTransform_ != kPlainTextureTransform);
    blended_.push_back(
        {material.order, -Distance(eye_, place), SpriteRun{texture, static_cast<int>(quadVertices_.size()), 0}});
}

void DrawList::AddQuad(const Vector3& centre, const Vector3& halfRight, const Vector3& halfUp, const Color& tint) {
    const Vector4 color = Premultiplied(quadMaterial_->color * tint, quadMaterial_->blend);
    // With colour and alpha both 0 the quad would change nothing. An opaque one has alpha 1 and
    // never stops here.
    if (color == Vector4(0)) return;
    const Matrix4& toClip = pass_.view.toClip;
    if (!Admit(toClip * Vector4(centre, 1), toClip * Vector4(halfRight, 0), toClip * Vector4(halfUp, 0), {})) return;

    // Two triangles sharing the diagonal from (0, 0) to (1, 1). y counts downward: corner (0, 0)
    // lies at centre - halfRight + halfUp.
    static const Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    const Vector4& transform = quadTextureTransform_;
    for (const Vector2& corner : kCorners) {
        quadVertices_.push_back({centre + halfRight * (2 * corner.x - 1) + halfUp * (1 - 2 * corner.y),
                                 corner * Vector2(transform) + Vector2(transform.z, transform.w), color});
    }
    std::get<SpriteRun>(blended_[quadRun_].draw).count += static_cast<int>(std::size(kCorners));
}

void DrawList::AppendQuads(const SpriteRun& run) {
    // Runs whose quads were all rejected end here.
    if (run.count == 0) return;
    SpriteRun* last = pass_.blended.empty() ? nullptr : std::get_if<SpriteRun>(&pass_.blended.back());
    // Runs next to each other with the same texture become one draw, since their vertices also lie
    // side by side: 12 from 100 and then 6 make 18 from 100. A mesh between them prevents the
    // merge and so keeps the order.
    if (last && last->texture == run.texture) {
        last->count += run.count;
    } else {
        // run.first counts in quadVertices_; the pass needs the position in the frame's list, so
        // this must come before the insert below.
        pass_.blended.emplace_back(SpriteRun{run.texture, static_cast<int>(frameVertices_.size()), run.count});
    }
    const auto first = quadVertices_.begin() + run.first;
    frameVertices_.insert(frameVertices_.end(), first, first + run.count);
}

void DrawList::Close() {
    const auto rank = [](const auto& item) { return std::pair(item.order, item.distance); };
    // Stable, so items of equal rank keep the order in which they were added and do not flicker
    // between frames.
    std::ranges::stable_sort(opaque_, {}, rank);
    std::ranges::stable_sort(blended_, {}, rank);
    for (const auto& item : opaque_) pass_.opaque.push_back(item.draw);
    for (const auto& item : blended_) {
        if (const auto* run = std::get_if<SpriteRun>(&item.draw)) {
            AppendQuads(*run);
        } else {
            pass_.blended.push_back(item.draw);
        }
    }

    const PixelArea& viewport = pass_.viewport;
    if (pass_.IsOpaque() || pass_.finish.vignetteColor.a > 0) {
        pass_.area = viewport;
    } else if (least_.x <= most_.x) {
        const auto inSteps = [&](const Vector2& point) {
            const Vector2 size(viewport.width, viewport.height);
            return (Vector2(viewport.x, viewport.y) + (point + 1.0F) / 2.0F * size) / kAreaStep;
        };
        // The 0.1 step is a margin of 1.6 pixels. In a viewport 1280 wide starting at 0, -0.5 is
        // pixel 320, or step 20, which goes down to 19 and pixel 304; 0.5 is pixel 960, which goes
        // up to 976.
        pass_.area = PixelArea::Around(glm::floor(inSteps(least_) - 0.1F) * kAreaStep,
                                       glm::ceil(inSteps(most_) + 0.1F) * kAreaStep)
                         .ClippedTo(viewport);
    }
}

}  // namespace engine
