// A picture. It needs no window: a file is decoded, and pixels go to the GPU, only when it is first drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class Texture : public Asset {
public:
    // PNG or JPEG.
    void ReadFile(const std::string& path) override;
    // The bytes of such a file, as a model carries them.
    void ReadEncoded(std::string bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // For pictures made at run time, such as glyphs and video. Pixels are RGBA with straight alpha, top row first.
    void Create(int width, int height);
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    // What follows is for the renderer.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    bool IsOpaque() const { return opaque_; }
    bool IsMadeAtRunTime() const { return path_.empty() && encoded_.empty(); }
    // Says that every pixel written will have full alpha, which makes the picture quicker to draw.
    void SetOpaque(bool opaque) { opaque_ = opaque; }
    // Changes whenever the pixels do.
    unsigned Version() const { return version_; }
    // The rows written since the last call.
    Rows TakeChangedRows();
    // RGBA with the colour multiplied by alpha. A file that cannot be decoded is logged and gives clear pixels.
    std::vector<std::uint8_t> Premultiplied(Rows rows) const;

private:
    std::string path_;
    std::string encoded_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    unsigned version_ = 0;
    Rows changed_;
};

}  // namespace engine
