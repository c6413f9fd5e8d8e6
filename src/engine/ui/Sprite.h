// The widgets that show pictures: a sprite of an atlas, a run of such sprites, and a whole texture.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class Atlas;
class Texture;
struct AtlasSprite;

// A sprite's name as an authored field: one that no atlas has is a ContentError.
struct SpriteName : std::string {
    using std::string::string;
    SpriteName(std::string name) : std::string(std::move(name)) {}
    void ReadJson(const Json& json, const Ref<SceneObject>& origin);
};

// Which way a partly filled sprite grows. Radial runs clockwise from the top.
enum class Fill { Horizontal, Vertical, Radial };

class Sprite : public Widget {
public:
    static void Describe(Description<Sprite>& type);

    // Needed only where two atlases use one name: this one is asked first.
    Ref<Atlas> atlas;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    // Keeps the sprite's proportions inside the widget.
    bool fit = false;
    bool flip = false;

    const std::string& Name() const { return name_; }
    // An empty name shows nothing. So does one that no atlas has, which is logged as an error.
    void SetName(const std::string& name);

    Vector2 NaturalSize(float width) const override;
    void Draw(Canvas& canvas, const Rect& rect) const override;
    // As Draw, with another sprite in place of its own.
    void DrawAs(const std::string& name, Canvas& canvas, const Rect& rect) const;

private:
    void SetAuthoredName(const SpriteName& name) { name_ = name; }
    const AtlasSprite* Find(const std::string& name) const;

    std::string name_;
};

// As an authored field: a list of sprite names, or the prefix of numbered ones ("Victory_").
struct SpriteFrames {
    std::vector<std::string> names;

    void ReadJson(const Json& json, const Ref<SceneObject>& origin);
};

// Shows frames in the sprite of its object, on the game's clock.
class SpriteAnimation : public Component {
public:
    static void Describe(Description<SpriteAnimation>& type);

    SpriteFrames frames;
    float framesPerSecond = 20;
    // Otherwise the last frame stays.
    bool loop = false;
    bool playOnEnable = false;

    // From the first frame.
    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Show(int frame);

    bool playing_ = false;
    int shown_ = 0;
    Time::FrameNumber start_ = 0;
};

class Picture : public Widget {
public:
    static void Describe(Description<Picture>& type);

    // Nothing is drawn without one.
    Ref<Texture> texture;
    // Keeps the texture's proportions inside the widget.
    bool fit = false;

    Vector2 NaturalSize(float width) const override;
    void Draw(Canvas& canvas, const Rect& rect) const override;
};

}  // namespace engine
