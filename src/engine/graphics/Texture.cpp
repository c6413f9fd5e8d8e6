/*
 * Holds a picture as a file's path, as encoded bytes or as pixels written at run time, and hands
 * it out premultiplied. Reading a file takes only its size; Premultiplied decodes it anew on each
 * call and keeps no copy. For pictures made at run time, Create comes first, and Write then widens
 * the range of changed rows until TakeChangedRows empties it.
 */
#include "engine/graphics/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kChannels = 4;

void Premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            // Adding 127 rounds to the nearest value: 203 at alpha 128 gives 102, where plain
            // division gives 101.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + 127) / 255);
        }
    }
}

const stbi_uc* BytesOf(const std::string& text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

bool IsJpeg(std::string_view path) {
    return path.ends_with(".jpg") || path.ends_with(".jpeg");
}

}  // namespace

void Texture::ReadFile(const std::string& path) {
    if (!stbi_info(path.c_str(), &width_, &height_, nullptr))
        throw ContentError(path + " is not a PNG or JPEG picture");
    path_ = path;
    // A JPEG has no alpha. One with another ending, even in capitals, is merely handled as a
    // picture that may have some.
    opaque_ = IsJpeg(path);
}

void Texture::ReadEncoded(std::string bytes) {
    if (!stbi_info_from_memory(BytesOf(bytes), static_cast<int>(bytes.size()), &width_, &height_, nullptr)) {
        throw ContentError("a texture is not a PNG or JPEG picture");
    }
    encoded_ = std::move(bytes);
}

void Texture::Create(int width, int height) {
    // Dropping the path and the bytes is what marks the picture as made at run time.
    path_.clear();
    encoded_.clear();
    pixels_.clear();
    width_ = width;
    height_ = height;
    // All rows count as changed, so that the clear ones replace whatever was shown before.
    changed_ = {0, height};
    ++version_;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    const std::size_t rowSize = kChannels * width;
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_ || pixels.size() < rowSize * height) {
        throw std::out_of_range("pixels written outside a texture");
    }
    // Only the rows in use take memory.
    pixels_.resize(std::max(pixels_.size(), kChannels * width_ * (y + height)));
    for (int row = 0; row < height; ++row) {
        std::copy_n(&pixels[rowSize * row], rowSize, &pixels_[kChannels * ((y + row) * width_ + x)]);
    }
    // An empty range starts at 0, which must not enter the minimum: writing rows 10 to 14 after a
    // take gives 10 to 14, not 0 to 14.
    const bool isFirstChange = changed_.first == changed_.end;
    changed_ = {isFirstChange ? y : std::min(changed_.first, y), std::max(changed_.end, y + height)};
    ++version_;
}

Texture::Rows Texture::TakeChangedRows() {
    return std::exchange(changed_, {});
}

std::vector<std::uint8_t> Texture::Premultiplied(Rows rows) const {
    const std::size_t rowSize = kChannels * width_;
    std::span<const std::uint8_t> source = pixels_;
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(nullptr, stbi_image_free);
    if (!IsMadeAtRunTime()) {
        int width = 0;
        int height = 0;
        decoded.reset(path_.empty() ? stbi_load_from_memory(BytesOf(encoded_), static_cast<int>(encoded_.size()),
                                                            &width, &height, nullptr, kChannels)
                                    : stbi_load(path_.c_str(), &width, &height, nullptr, kChannels));
        if (decoded) {
            source = {decoded.get(), kChannels * width * height};
        } else {
            Log::Error("The picture {} cannot be decoded: {}", name, stbi_failure_reason());
        }
    }

    // Rows that were never written have no bytes, so the copy stops at what exists and the resize
    // below adds clear pixels. At a width of 100 with 50 rows written, asking for 80 rows copies
    // 20000 bytes and fills up to 32000. A failed decoding takes the same path.
    const std::size_t begin = std::min(rowSize * rows.first, source.size());
    const std::size_t end = std::min(rowSize * rows.end, source.size());
    std::vector<std::uint8_t> result(source.data() + begin, source.data() + end);
    if (!opaque_) Premultiply(result);
    result.resize(rowSize * (rows.end - rows.first));
    return result;
}

}  // namespace engine
