/*
 * Plays by counting game frames from the one noted in Play. OnUpdate compares that count with the
 * clip's length, while Decode turns it into a video frame and brings the texture up to it. The two
 * are independent, so a player that is never drawn still finishes on time.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/content/Description.h"
#include "engine/video/TheoraStream.h"

namespace engine {

void VideoClip::ReadFile(const std::string& path) {
    // Counting uses this stream up, so Decode opens one of its own.
    TheoraStream stream(path);
    const th_info& info = stream.Info();
    file = path;
    width = static_cast<int>(info.pic_width);
    height = static_cast<int>(info.pic_height);
    framesPerSecond = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    seconds = static_cast<float>(stream.CountFrames() / framesPerSecond);
}

REGISTER_TYPE(VideoPlayer, Component);
void VideoPlayer::Describe(Description<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip)
        .Field("autoPlay", &VideoPlayer::autoPlay)
        .Field("finished", &VideoPlayer::finished);
}

VideoPlayer::VideoPlayer() {
    constexpr std::uint8_t kBlackPixel[] = {0, 0, 0, 255};
    picture_.SetOpaque(true);
    picture_.Create(1, 1);
    picture_.Write(0, 0, 1, 1, kBlackPixel);
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
    if (autoPlay && clip) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Play() {
    // Drops the old stream, which cannot go back, so that Decode opens the file afresh.
    Stop();
    startFrame_ = Time::Frame();
}

void VideoPlayer::Stop() {
    startFrame_.reset();
    stream_.reset();
}

void VideoPlayer::OnUpdate() {
    // Without a clip, playing ends at the first update.
    if (!startFrame_ || (clip && Time::Frame() - *startFrame_ < Time::FramesFor(clip->seconds))) return;
    // Comes before the event, so that a listener may call Play again without being stopped
    // afterwards.
    Stop();
    finished();
}

void VideoPlayer::Decode() {
    if (!startFrame_ || !clip) return;
    if (!stream_) stream_ = std::make_unique<TheoraStream>(clip->file);
    const double played = static_cast<double>(Time::Frame() - *startFrame_) * clip->framesPerSecond;
    // After frames without drawing, this decodes all that were missed but only the last is written
    // to the texture.
    if (!stream_->AdvanceTo(static_cast<int>(played / Time::kFramesPerSecond))) return;
    if (picture_.Width() != clip->width || picture_.Height() != clip->height)
        picture_.Create(clip->width, clip->height);
    picture_.Write(0, 0, clip->width, clip->height, stream_->Pixels());
}

}  // namespace engine
