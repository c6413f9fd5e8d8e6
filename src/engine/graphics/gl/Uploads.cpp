/*
 * Mirrors textures, geometry and the frame's sprites in GPU memory, keyed by the address of the
 * source object. BeginFrame comes first in a frame: it drops the copies whose source is gone,
 * before a new object at the same address could be taken for the old one, and uploads the sprites.
 * BindTexture and Draw then make or refresh a copy when they meet its source. Both change GL's
 * bindings and leave them so, and the program has to be chosen by the caller.
 */
#include "engine/graphics/gl/Uploads.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/graphics/Model.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// Deeper levels would mix the neighbours of an atlas.
constexpr int kMipLevels = 3;
// Wider atlases hold only large sprites, which are never drawn small.
constexpr int kWidestWithMips = 2048;
constexpr float kLatelySeconds = 2;

// Records into the vertex array that is bound, and ties the attribute to the buffer now bound to
// GL_ARRAY_BUFFER, so both have to be bound beforehand.
void SetAttribute(GLuint location, int floats, std::size_t offset, std::size_t stride) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), pointer);
}

template <class Vertex>
void SetCommonAttributes() {
    // The locations are those in the vertex shaders: 0 position, 1 uv, 2 colour, and for meshes 3
    // normal.
    SetAttribute(0, 3, offsetof(Vertex, position), sizeof(Vertex));
    SetAttribute(1, 2, offsetof(Vertex, uv), sizeof(Vertex));
    SetAttribute(2, 4, offsetof(Vertex, color), sizeof(Vertex));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    // Replaces the whole store, so the buffer may grow or shrink from one call to the next.
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Backdrops, glyphs and video are shown near their own size.
bool Shrinks(const Texture& texture) {
    // A width of 8 or more allows at least four levels whatever the height, so asking for three is
    // valid.
    return !texture.IsMadeAtRunTime() && !texture.IsOpaque() && texture.Width() >= (1 << kMipLevels) &&
           texture.Width() <= kWidestWithMips;
}

// Makes the next mipmap level in the same memory, each pixel the mean of four as a GPU makes them: made by the
// driver, software drawing would compile shaders for it. Each pixel is written only after those that it covers are
// read.
glm::ivec2 Shrink(std::vector<std::uint8_t>& pixels, glm::ivec2 size) {
    constexpr int kChannels = 4;
    // An odd side drops its last line: 5 columns become 2, made from columns 0 to 3. A side of 1
    // stays 1.
    const glm::ivec2 half = glm::max(size / 2, 1);
    const auto at = [&](int x, int y) { return &pixels[std::size_t{kChannels} * (std::size_t(y) * size.x + x)]; };
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < half.y; ++y) {
        // The limit matters only for a side of 1, where the one row is averaged with itself.
        const int below = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            const int right = std::min(2 * x + 1, size.x - 1);
            const std::array corners{at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below)};
            std::array<std::uint8_t, kChannels> mean{};
            for (int channel = 0; channel < kChannels; ++channel) {
                const int sum = corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
                // Adding 2 rounds to the nearest: 0, 0, 1 and 1 give (2 + 2) / 4 = 1. Four times
                // 255 still gives 255. As the colours are premultiplied, clear pixels do not tint
                // the mean.
                mean[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
            out = std::copy(mean.begin(), mean.end(), out);
        }
    }
    pixels.resize(std::size_t{kChannels} * half.x * half.y);
    return half;
}

// `pixels` holds only the rows from `first` up to but not including `end`, at full width. Only
// level 0 is written, which is the only one that textures made at run time have.
void WriteRows(const Texture& texture, Texture::Rows rows, const std::vector<std::uint8_t>& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

}  // namespace

Uploads::Uploads() {
    glGenBuffers(1, &spriteBuffer_);
    glGenVertexArrays(1, &spriteLayout_);
    // The layout remembers the buffer, so BeginFrame can refill it without setting the attributes
    // again.
    glBindVertexArray(spriteLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    SetCommonAttributes<SpriteVertex>();
}

void Uploads::BeginFrame(const std::vector<SpriteVertex>& sprites) {
    const bool isNewScene = scene_ != Scenes::ActiveName();
    scene_ = Scenes::ActiveName();
    std::erase_if(textures_, [isNewScene](const auto& entry) {
        // Age counts only in the frame where the scene's name changes. A texture last drawn 3
        // seconds ago goes then, one drawn a second ago stays, and within a scene neither is
        // dropped for its age.
        const bool isLeftBehind = isNewScene && Time::Since(entry.second.lastUse) > kLatelySeconds;
        if (entry.second.source && !isLeftBehind) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
    std::erase_if(geometry_, [](const auto& entry) {
        if (entry.second.source) return false;
        glDeleteVertexArrays(1, &entry.second.layout);
        glDeleteBuffers(2, entry.second.buffers.data());
        return true;
    });
    Fill(GL_ARRAY_BUFFER, spriteBuffer_, sprites, GL_STREAM_DRAW);
}

void Uploads::BindTexture(const TextureUse& use) {
    Texture& texture = *use.texture;
    TextureCopy& copy = textures_[&texture];
    // Taken before the sizes are compared: a full upload already contains these rows, so they need
    // no writing after it.
    const Texture::Rows changed = texture.TakeChangedRows();
    if (copy.size != glm::ivec2(texture.Width(), texture.Height())) {
        // Storage from glTexStorage2D cannot be resized, so another size needs a new texture. A
        // copy not yet made has id 0, which glDeleteTextures ignores.
        glDeleteTextures(1, &copy.id);
        copy = Upload(texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.id);
        if (changed.first != changed.end) WriteRows(texture, changed, texture.Premultiplied(changed));
    }
    copy.lastUse = Time::Frame();
    // Wrapping belongs to the texture and not to the draw, so it is set at each bind, in case the
    // last use wanted the other kind.
    const GLint wrap = use.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves the new texture bound, which BindTexture relies on.
Uploads::TextureCopy Uploads::Upload(Texture& texture) {
    TextureCopy copy{&texture, 0, {texture.Width(), texture.Height()}};
    const int levels = Shrinks(texture) ? kMipLevels : 1;
    glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    {
        // Decoded first and freed soon, since this is when the game's memory peaks.
        std::vector<std::uint8_t> pixels = texture.Premultiplied({0, copy.size.y});
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, copy.size.x, copy.size.y);
        glm::ivec2 size = copy.size;
        for (int level = 0; level < levels; ++level) {
            // Works on the level just uploaded, which GL has copied by then: 256x64 becomes
            // 128x32, then 64x16.
            if (level > 0) size = Shrink(pixels, size);
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        }
    }
    // The nearest level is used, not a blend of two. At half size the level is 1, the shaders'
    // bias makes it 0.5, and that still selects level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    return copy;
}

Uploads::GeometryCopy Uploads::Upload(Geometry& geometry) {
    GeometryCopy copy{&geometry};
    glGenVertexArrays(1, &copy.layout);
    glGenBuffers(2, copy.buffers.data());
    // Bound before the buffers are filled, because the index buffer's binding is stored in the
    // vertex array.
    glBindVertexArray(copy.layout);
    Fill(GL_ARRAY_BUFFER, copy.buffers[0], geometry.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1], geometry.indices, GL_STATIC_DRAW);
    SetCommonAttributes<Geometry::Vertex>();
    SetAttribute(3, 3, offsetof(Geometry::Vertex, normal), sizeof(Geometry::Vertex));
    return copy;
}

void Uploads::Draw(Geometry& geometry) {
    GeometryCopy& copy = geometry_[&geometry];
    // Uploaded once, at the first draw; layout 0 marks a copy not yet made.
    if (copy.layout == 0) copy = Upload(geometry);
    glBindVertexArray(copy.layout);
    // The null pointer is offset 0 in the index buffer that the layout holds.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Uploads::Draw(const SpriteRun& run) const {
    glBindVertexArray(spriteLayout_);
    // `first` and `count` are in vertices of the list last given to BeginFrame.
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
}

}  // namespace engine
