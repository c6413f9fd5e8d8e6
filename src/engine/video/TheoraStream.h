// Reads the Theora stream of an Ogg file, front to back.
#pragma once

#include <theora/theoradec.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

class TheoraStream {
public:
    // Throws ContentError.
    explicit TheoraStream(const std::string& path);
    ~TheoraStream();
    TheoraStream(const TheoraStream&) = delete;
    TheoraStream& operator=(const TheoraStream&) = delete;

    const th_info& Info() const { return info_; }
    // Runs through the rest of the file without decoding it.
    int CountFrames();
    // Decodes up to this frame, counted from 0. False when that gave no new picture.
    bool AdvanceTo(int frame);
    // RGBA, top row first.
    std::vector<std::uint8_t> Pixels();

private:
    bool ReadHeaders();
    bool NextPage(ogg_page& page);
    bool NextPacket(ogg_packet& packet);
    void Close();

    std::ifstream file_;
    ogg_sync_state sync_{};
    ogg_stream_state stream_{};
    th_info info_{};
    th_comment comment_{};
    th_setup_info* setup_ = nullptr;
    th_dec_ctx* decoder_ = nullptr;
    int decodedFrames_ = 0;
};

}  // namespace engine
