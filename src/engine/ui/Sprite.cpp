/*
 * Draws atlas sprites and whole textures into the rectangle that a widget is given, and steps a
 * sprite through frames. A sprite holds a name, which Find looks up at each use, first in the
 * sprite's own atlas if it has one. DrawAs cuts the rectangle to the fill, then draws a sector,
 * nine slices or one quad. SpriteAnimation works out the frame from the time since Play and passes
 * its name to the Sprite of its object.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/content/Description.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

const Rect kWholeTexture{{0, 0}, {1, 1}};

Vector2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

// The smaller scale wins: proportions of 50 x 50 in a rect of 200 x 100 give 100 x 100 in the
// middle.
Rect Fitted(const Rect& rect, Vector2 proportions) {
    const Vector2 scale = rect.Size() / proportions;
    const Vector2 half = proportions * std::min(scale.x, scale.y) * 0.5F;
    return {rect.Center() - half, rect.Center() + half};
}

void DrawSliced(Canvas& canvas, const AtlasSprite& sprite, const Rect& rect, const Rect& uv, const Color& color) {
    const Vector2 topLeft{sprite.border.x, sprite.border.y};
    const Vector2 bottomRight{sprite.border.z, sprite.border.w};
    // The corners shrink together when they have no room, and so keep their shape.
    const Vector2 room = rect.Size() / glm::max(topLeft + bottomRight, 1.0F);
    // Points from the top left corner into the rect. Left and right borders of 20 in a width of 30
    // give 0.75, so each takes 15 if the height has room.
    const Vector2 inward = Vector2(1, -1) * std::min({room.x, room.y, 1.0F});

    const Vector2 first = rect.At({0, 1});
    const Vector2 last = rect.At({1, 0});
    // From the top left to the bottom right, so y falls while the texture's v grows. Neighbouring
    // slices share a cut, which leaves no gap between them.
    const std::array cuts{canvas.Snapped(first), canvas.Snapped(first + topLeft * inward),
                          canvas.Snapped(last - bottomRight * inward), canvas.Snapped(last)};
    const std::array uvCuts{uv.min, uv.At(topLeft / sprite.size), uv.At(1.0F - bottomRight / sprite.size), uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            canvas.Quad(sprite.texture, {{cuts[column].x, cuts[row + 1].y}, {cuts[column + 1].x, cuts[row].y}},
                        {{uvCuts[column].x, uvCuts[row].y}, {uvCuts[column + 1].x, uvCuts[row + 1].y}}, color);
        }
    }
}

}  // namespace

void SpriteName::ReadJson(const Json& json, const Ref<SceneObject>& /*origin*/) {
    assign(json.AsString());
    // SetAuthoredName relies on this and stores the name without a check.
    if (!empty() && !Atlas::FindAnywhere(*this)) throw ContentError("no atlas has the sprite " + json.Dump());
}

REGISTER_TYPE(Sprite, Widget);

void Sprite::Describe(Description<Sprite>& type) {
    type.Field("sprite", &Sprite::SetAuthoredName)
        .Field("atlas", &Sprite::atlas)
        .Field("fill", &Sprite::fill)
        .Field("fillAmount", &Sprite::fillAmount)
        .Field("fit", &Sprite::fit)
        .Field("flip", &Sprite::flip);
}

void Sprite::SetName(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    if (!name.empty() && !Find(name)) Log::Error("{}: no atlas has the sprite \"{}\"", sceneObject->Path(), name);
}

const AtlasSprite* Sprite::Find(const std::string& name) const {
    if (name.empty()) return nullptr;
    const AtlasSprite* own = atlas ? atlas->Find(name) : nullptr;
    return own ? own : Atlas::FindAnywhere(name);
}

Vector2 Sprite::NaturalSize(float /*width*/) const {
    const AtlasSprite* sprite = Find(name_);
    return sprite ? sprite->size : Vector2();
}

void Sprite::Draw(Canvas& canvas, const Rect& rect) const {
    DrawAs(name_, canvas, rect);
}

void Sprite::DrawAs(const std::string& name, Canvas& canvas, const Rect& rect) const {
    const AtlasSprite* sprite = Find(name);
    if (!sprite) return;
    const Vector2 textureSize = SizeOf(*sprite->texture);
    Rect uv{sprite->corner / textureSize, (sprite->corner + sprite->size) / textureSize};
    const Rect whole = fit ? Fitted(rect, sprite->size) : rect;
    // The field can be set to anything, and above 1 the part would stick out of the widget.
    const float amount = Clamp01(fillAmount);
    const Vector2 share = fill == Fill::Vertical ? Vector2(1, amount) : Vector2(amount, 1);
    const Rect part{whole.min, whole.At(share)};
    const bool sliced = sprite->border != Vector4();
    // Swapped ends are enough, as At then runs from right to left. Sliced sprites are not
    // mirrored.
    if (flip && !sliced) std::swap(uv.min.x, uv.max.x);

    if (fill == Fill::Radial) {
        canvas.Sector(sprite->texture, whole, uv, GetColor(), amount);
    } else if (sliced) {
        // Squeezes all nine slices into the part in place of cutting them off, so the filled end
        // has its corners too.
        DrawSliced(canvas, *sprite, part, uv, GetColor());
    } else {
        // Texture rows run down: a vertical fill of 0.25 draws the bottom quarter, with v from
        // 0.75 to 1 of the sprite's height.
        canvas.Quad(sprite->texture, part, {uv.At({0, 1 - share.y}), uv.At({share.x, 1})}, GetColor());
    }
}

void SpriteFrames::ReadJson(const Json& json, const Ref<SceneObject>& origin) {
    if (json.IsString()) {
        names = Atlas::NamesNumbered(json.AsString());
        if (names.empty()) throw ContentError("no atlas has numbered sprites that begin with " + json.Dump());
        return;
    }
    // Read as SpriteName so that each name is checked.
    std::vector<SpriteName> listed;
    ReadValue(json, listed, origin);
    names.assign(listed.begin(), listed.end());
}

REGISTER_TYPE(SpriteAnimation, Component);

void SpriteAnimation::Describe(Description<SpriteAnimation>& type) {
    type.Field("frames", &SpriteAnimation::frames)
        .Field("framesPerSecond", &SpriteAnimation::framesPerSecond)
        .Field("loop", &SpriteAnimation::loop)
        .Field("playOnEnable", &SpriteAnimation::playOnEnable)
        .Operation("Play", &SpriteAnimation::Play);
}

void SpriteAnimation::Play() {
    playing_ = !frames.names.empty();
    start_ = Time::Frame();
    if (playing_) Show(0);
}

void SpriteAnimation::OnEnable() {
    if (playOnEnable) Play();
}

void SpriteAnimation::OnUpdate() {
    if (!playing_) return;
    const int count = static_cast<int>(frames.names.size());
    // Taken from the clock, so a slow game skips frames: 0.26 s at 20 per second is frame 5. Of 4
    // frames, a loop then shows 1; otherwise the last one, 3, is shown and playing ends.
    const int frame = static_cast<int>(Time::Since(start_) * framesPerSecond);
    playing_ = count > 0 && (loop || frame < count);
    // The list can have been emptied since Play, and a remainder by 0 is undefined.
    if (count == 0) return;
    const int due = loop ? frame % count : std::min(frame, count - 1);
    if (due != shown_) Show(due);
}

void SpriteAnimation::Show(int frame) {
    shown_ = frame;
    sceneObject->Get<Sprite>()->SetName(frames.names[frame]);
}

REGISTER_TYPE(Picture, Widget);

void Picture::Describe(Description<Picture>& type) {
    type.Field("texture", &Picture::texture).Field("fit", &Picture::fit);
}

Vector2 Picture::NaturalSize(float /*width*/) const {
    return texture ? SizeOf(*texture) : Vector2();
}

void Picture::Draw(Canvas& canvas, const Rect& rect) const {
    // Fitted would divide by this width.
    if (!texture || texture->Width() == 0) return;
    canvas.Quad(texture, fit ? Fitted(rect, SizeOf(*texture)) : rect, kWholeTexture, GetColor());
}

}  // namespace engine
