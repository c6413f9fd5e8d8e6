/*
 * Passes an Ogg file through libogg and libtheora: bytes become pages, pages become packets, and
 * packets are headers or frames. The constructor takes the headers; CountFrames and AdvanceTo then
 * draw on the same remaining packets, so an object that has counted has nothing left to decode.
 * Pixels converts the picture that AdvanceTo reached.
 */
#include "engine/video/TheoraStream.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace engine {
namespace {

constexpr int kHeaderPackets = 3;
constexpr long kReadSize = 1 << 16;

// Adding 128, half of 256, rounds to the nearest: luma 235 gives 298 * 219 = 65262, and so 255.
// Sums outside the range of a byte are clamped.
std::uint8_t FromFixedPoint(int value) {
    return static_cast<std::uint8_t>(std::clamp((value + 128) >> 8, 0, 255));
}

// The stride can be negative in libtheora, so the product must be signed.
const unsigned char* Row(const th_img_plane& plane, std::uint32_t y) {
    return plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
}

}  // namespace

TheoraStream::TheoraStream(const std::string& path) : file_(path, std::ios::binary) {
    ogg_sync_init(&sync_);
    th_info_init(&info_);
    th_comment_init(&comment_);
    // A constructor that throws gets no destructor call, so it must clean up itself.
    if (!ReadHeaders()) {
        Close();
        throw ContentError(path + " is not an Ogg Theora video");
    }
}

TheoraStream::~TheoraStream() {
    Close();
}

// Must also cope with a start that failed halfway, when the decoder and setup are still null.
void TheoraStream::Close() {
    th_decode_free(decoder_);
    th_setup_free(setup_);
    th_comment_clear(&comment_);
    th_info_clear(&info_);
    ogg_stream_clear(&stream_);
    ogg_sync_clear(&sync_);
}

bool TheoraStream::ReadHeaders() {
    ogg_packet packet;
    const auto isHeader = [&] { return th_decode_headerin(&info_, &comment_, &setup_, &packet) > 0; };
    // Every stream of the file opens with a page of its own.
    for (ogg_page page;;) {
        // Opening pages all come before any other page, so the first page of another kind means
        // that there is no Theora stream. A stream whose first packet is not a Theora header is
        // dropped for the next.
        if (!NextPage(page) || !ogg_page_bos(&page)) return false;
        ogg_stream_clear(&stream_);
        ogg_stream_init(&stream_, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream_, &page);
        if (ogg_stream_packetout(&stream_, &packet) == 1 && isHeader()) break;
    }
    for (int i = 1; i < kHeaderPackets; ++i) {
        if (!NextPacket(packet) || !isHeader()) return false;
    }
    return true;
}

bool TheoraStream::NextPage(ogg_page& page) {
    // Anything but 1 means that more bytes are needed or that sync was lost; both are met by
    // reading on.
    while (ogg_sync_pageout(&sync_, &page) != 1) {
        file_.read(ogg_sync_buffer(&sync_, kReadSize), kReadSize);
        // The count is tested rather than the file's state, because the last, short read sets the
        // fail bit but still brings data.
        if (file_.gcount() == 0) return false;
        ogg_sync_wrote(&sync_, file_.gcount());
    }
    return true;
}

bool TheoraStream::NextPacket(ogg_packet& packet) {
    while (ogg_stream_packetout(&stream_, &packet) != 1) {
        ogg_page page;
        if (!NextPage(page)) return false;
        // Pages of other streams are refused.
        ogg_stream_pagein(&stream_, &page);
    }
    return true;
}

int TheoraStream::CountFrames() {
    int frames = 0;
    for (ogg_packet packet; NextPacket(packet);) ++frames;
    return frames;
}

bool TheoraStream::AdvanceTo(int frame) {
    // Made on first use, so counting frames needs no decoder.
    if (!decoder_) decoder_ = th_decode_alloc(&info_, setup_);
    bool changed = false;
    // Frames build on earlier ones, so none is skipped: with 3 decoded, asking for frame 5 decodes
    // 3, 4 and 5.
    for (ogg_packet packet; decodedFrames_ <= frame && NextPacket(packet); ++decodedFrames_) {
        // A repeated frame returns a different code: it counts as a frame but brings no new
        // picture.
        if (th_decode_packetin(decoder_, &packet, nullptr) == 0) changed = true;
    }
    return changed;
}

// Needs an earlier AdvanceTo, which makes the decoder.
std::vector<std::uint8_t> TheoraStream::Pixels() {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder_, planes);
    // 4:2:0 halves the colour planes both ways, 4:2:2 only across. In 4:2:0, pixel (5, 3) takes
    // its colour from (2, 1).
    const int chromaShiftX = info_.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int chromaShiftY = info_.pixel_fmt == TH_PF_420 ? 1 : 0;

    std::vector<std::uint8_t> pixels(std::size_t{4} * info_.pic_width * info_.pic_height);
    std::uint8_t* out = pixels.data();
    // The planes hold the whole coded frame; only the picture region within it is copied.
    for (std::uint32_t y = info_.pic_y; y < info_.pic_y + info_.pic_height; ++y) {
        const unsigned char* lumaRow = Row(planes[0], y);
        const unsigned char* blueRow = Row(planes[1], y >> chromaShiftY);
        const unsigned char* redRow = Row(planes[2], y >> chromaShiftY);
        for (std::uint32_t x = info_.pic_x; x < info_.pic_x + info_.pic_width; ++x) {
            // ITU-R BT.601, in 256ths.
            const int luma = 298 * (lumaRow[x] - 16);
            const int blue = blueRow[x >> chromaShiftX] - 128;
            const int red = redRow[x >> chromaShiftX] - 128;
            *out++ = FromFixedPoint(luma + 409 * red);
            *out++ = FromFixedPoint(luma - 100 * blue - 208 * red);
            *out++ = FromFixedPoint(luma + 516 * blue);
            *out++ = 255;
        }
    }
    return pixels;
}

}  // namespace engine
