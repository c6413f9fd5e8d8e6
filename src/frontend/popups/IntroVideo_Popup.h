// Plays the intro over the whole screen, and destroys its object when that has ended.
#pragma once

#include "foundation/Common.h"

namespace engine {
class Picture;
class VideoPlayer;
}  // namespace engine

class IntroVideo_Popup : public Component {
public:
    static void Describe(Description<IntroVideo_Popup>& type);

    Ref<VideoPlayer> video;
    Ref<Picture> screen;

    bool IsReadyToPlay() const { return isPrepared_; }
    void Play() const;

private:
    void OnStart() override;

    bool isPrepared_ = false;
};
