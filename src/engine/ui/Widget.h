// A rectangle of the interface. By itself it draws nothing: it is an area to anchor to, to clip by or to touch.
//
// Lengths are interface units: 1920 x 1080 always fit the window, with the origin in the centre and +y up. A widget
// stands at its object's local position, and is drawn only below a Panel: parents first, then children in order. Layout
// is worked out when it is asked for and never moves a scene object, so nothing needs refreshing after a change.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class Widget : public Component {
public:
    static void Describe(Description<Widget>& type);

    // The point of the rectangle that lies at the object's position.
    Align pivot = Align::Center;
    // Among its siblings only: an object whose widget has a greater depth is drawn later.
    int depth = 0;

    // As laid out.
    Vector2 Size() const;
    // A side of 0 takes the natural length of the sprite, picture or text. An Anchor that stretches has the last word.
    void SetSize(Vector2 size) { size_ = size; }
    void SetWidth(float width) { size_.x = width; }
    void SetHeight(float height) { size_.y = height; }
    Vector2 RequestedSize() const { return size_; }
    // `width` is 0 unless it is settled already.
    virtual Vector2 NaturalSize(float /*width*/) const { return {}; }

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The colour's alpha. Everything below the object inherits it, and what is fully transparent takes no touches.
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = Clamp01(alpha); }

    virtual void Draw(Canvas& /*canvas*/, const Rect& /*rect*/) const {}

private:
    Vector2 size_;
    Color color_;
};

}  // namespace engine
