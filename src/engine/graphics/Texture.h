// A picture. It needs no window: a file is decoded, and pixels go to the GPU, only when it is first drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/content/Asset.h"

namespace engine {

class Texture : public Asset {
public:
    // PNG or JPEG.
    void ReadFile(const std::string& path) override;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // For pictures made at run time, such as glyphs and video. Pixels are RGBA with straight alpha, top row first.
    void Create(int width, int height);
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
