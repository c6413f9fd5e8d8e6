/*
 * Shows a video player's picture on the screen widget and destroys the object when the video
 * finishes. OnStart makes these links and then reports readiness; playback starts only through
 * Play.
 */
#include "frontend/popups/IntroVideo_Popup.h"

#include "engine/content/Description.h"
#include "engine/ui/Sprite.h"
#include "engine/video/VideoPlayer.h"

REGISTER_TYPE(IntroVideo_Popup, Component);

void IntroVideo_Popup::Describe(Description<IntroVideo_Popup>& type) {
    type.Field("video", &IntroVideo_Popup::video).Field("screen", &IntroVideo_Popup::screen);
}

void IntroVideo_Popup::OnStart() {
    video->finished.Add(this, [this] { sceneObject->Destroy(); });
    screen->texture = video->Picture();
    isPrepared_ = true;
}

void IntroVideo_Popup::Play() const {
    video->Play();
}
