/*
 * Decodes Ogg Vorbis from memory and mixes it into the output at the output's rate. VorbisStream
 * gives vorbisfile callbacks that read the shared bytes, and hands out one stereo sample at a
 * time. Voice steps through these samples, blending neighbours to fit the rate and gliding its
 * gain toward the volume asked for. Each voice has a stream and read offset of its own, so many
 * can play the same bytes at once.
 */
#include "engine/audio/Voice.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Json.h"

namespace engine {

class VorbisStream {
public:
    explicit VorbisStream(std::shared_ptr<const std::string> encoded) : encoded_(std::move(encoded)) {
        if (ov_open_callbacks(this, &file_, nullptr, 0, {Read, Seek, nullptr, Tell}) != 0) {
            throw ContentError("is not Ogg Vorbis");
        }
    }
    ~VorbisStream() { ov_clear(&file_); }
    // vorbisfile keeps this object's address as its data source, so the object must stay where it
    // was built.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    double Seconds() { return ov_time_total(&file_, -1); }
    double SampleRate() { return static_cast<double>(ov_info(&file_, -1)->rate); }
    // Meant for after Next has returned false: samples left in a block would otherwise still be
    // handed out first.
    bool Rewind() { return ov_pcm_seek(&file_, 0) == 0; }

    // False at the end.
    bool Next(std::array<float, 2>& sample) {
        constexpr int kBlockSamples = 1024;
        if (blockPosition_ >= blockLength_) {
            blockLength_ = ov_read_float(&file_, &block_, kBlockSamples, nullptr);
            blockPosition_ = 0;
            // Errors are negative and end the stream just as 0 does.
            if (blockLength_ <= 0) return false;
            // Mono plays its one channel on both sides; of more than two channels, the first two
            // are heard.
            rightChannel_ = ov_info(&file_, -1)->channels > 1 ? 1 : 0;
        }
        sample = {block_[0][blockPosition_], block_[rightChannel_][blockPosition_]};
        ++blockPosition_;
        return true;
    }

private:
    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* source) {
        auto& stream = *static_cast<VorbisStream*>(source);
        const std::size_t copied = stream.encoded_->copy(static_cast<char*>(target), size * count, stream.offset_);
        stream.offset_ += copied;
        return copied / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<VorbisStream*>(source);
        if (whence == SEEK_CUR) offset += static_cast<ogg_int64_t>(stream.offset_);
        if (whence == SEEK_END) offset += std::ssize(*stream.encoded_);
        // Kept within the string, since copy in Read throws for an offset past the end.
        stream.offset_ = std::clamp<ogg_int64_t>(offset, 0, std::ssize(*stream.encoded_));
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<VorbisStream*>(source)->offset_); }

    std::shared_ptr<const std::string> encoded_;
    std::size_t offset_ = 0;
    OggVorbis_File file_{};
    float** block_ = nullptr;
    long blockLength_ = 0;
    long blockPosition_ = 0;
    int rightChannel_ = 0;
};

float Voice::SecondsOf(const std::shared_ptr<const std::string>& encoded) {
    return static_cast<float>(VorbisStream(encoded).Seconds());
}

Voice::Voice(std::shared_ptr<const std::string> encoded, float startVolume, bool loops)
    : volume(startVolume),
      stream_(std::make_unique<VorbisStream>(std::move(encoded))),
      loops_(loops),
      gain_(startVolume) {}

// Defined here because the unique_ptr can only delete a VorbisStream where that class is complete.
Voice::~Voice() = default;

bool Voice::MixInto(std::span<float> samples) {
    // A change of volume, stopping included, is spread over the buffer so that it does not click.
    const bool isLastBuffer = stopped;
    // Samples come in left and right pairs, so a buffer of 2048 has 1024 steps. Going from 1 to 0,
    // each is -1/1024, and gain_ reaches its target with the last pair.
    const float gainStep = ((isLastBuffer ? 0 : volume.load()) - gain_) * 2 / static_cast<float>(samples.size());
    // File samples per output sample: 0.5 for a file at 22050 Hz, so each step between two of its
    // samples covers two outputs.
    const double step = stream_->SampleRate() / kSampleRate;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // A loop and not an if, because a file above the output rate can pass several samples in
        // one step.
        while (position_ >= 1) {
            position_ -= 1;
            previous_ = next_;
            // A looping voice rewinds and tries once more; if that fails too, as with an empty
            // stream, it ends instead of spinning here.
            if (!stream_->Next(next_) && !(loops_ && stream_->Rewind() && stream_->Next(next_))) return false;
        }
        gain_ += gainStep;
        for (std::size_t side = 0; side < 2; ++side) {
            samples[i + side] += gain_ * std::lerp(previous_[side], next_[side], static_cast<float>(position_));
        }
        position_ += step;
    }
    // A stopped voice still fills this one buffer, fading to 0, before it reports its end.
    return !isLastBuffer;
}

}  // namespace engine
