// Plays an Ogg Theora file, without its sound, onto a texture. The end comes on game time; pictures are decoded only
// when the game is drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class TheoraStream;

class VideoClip : public Asset {
public:
    void ReadFile(const std::string& path) override;

    std::string file;
    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
    float seconds = 0;
};

class VideoPlayer : public Component, public Roster<VideoPlayer> {
public:
    static void Describe(Description<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    Ref<VideoClip> clip;
    // Plays whenever it is enabled or activated.
    bool autoPlay = true;
    // When the clip has played to its end; not after Stop.
    Event<> finished;

    // From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return startFrame_.has_value(); }

    // For a widget or material to show. Black until the first picture; lives as long as the player.
    Ref<Texture> Picture() { return &picture_; }
    // Brings the picture up to the present. Drawing does this.
    void Decode();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    Texture picture_;
    std::optional<Time::FrameNumber> startFrame_;
    std::unique_ptr<TheoraStream> stream_;
};

}  // namespace engine
