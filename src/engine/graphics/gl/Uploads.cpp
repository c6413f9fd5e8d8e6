#include "engine/graphics/gl/Uploads.h"

#include <GLES3/gl3.h>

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

void SetAttribute(GLuint location, int floats, std::size_t offset, std::size_t stride) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), pointer);
}

template <class Vertex>
void SetCommonAttributes() {
    SetAttribute(0, 3, offsetof(Vertex, position), sizeof(Vertex));
    SetAttribute(1, 2, offsetof(Vertex, uv), sizeof(Vertex));
    SetAttribute(2, 4, offsetof(Vertex, color), sizeof(Vertex));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

void WriteRows(const Texture& texture, Texture::Rows rows, const std::vector<std::uint8_t>& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

}  // namespace

Uploads::Uploads() {
    glGenBuffers(1, &spriteBuffer_);
    glGenVertexArrays(1, &spriteLayout_);
    glBindVertexArray(spriteLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    SetCommonAttributes<SpriteVertex>();
}

void Uploads::BeginFrame(const std::vector<SpriteVertex>& sprites) {
    const bool isNewScene = scene_ != Scenes::ActiveName();
    scene_ = Scenes::ActiveName();
    std::erase_if(textures_, [isNewScene](const auto& entry) {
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
    const Texture::Rows changed = texture.TakeChangedRows();
    if (copy.size != glm::ivec2(texture.Width(), texture.Height())) {
        glDeleteTextures(1, &copy.id);
        copy = Upload(texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.id);
        if (changed.first != changed.end) WriteRows(texture, changed, texture.Premultiplied(changed));
    }
    copy.lastUse = Time::Frame();
    const GLint wrap = use.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Uploads::TextureCopy Uploads::Upload(Texture& texture) {
    TextureCopy copy{&texture, 0, {texture.Width(), texture.Height()}};
    // Backdrops, glyphs and video are shown near their own size.
    const bool shrinks = !texture.IsMadeAtRunTime() && !texture.IsOpaque() && copy.size.x >= (1 << kMipLevels) &&
                         copy.size.x <= kWidestWithMips;
    const Texture::Rows rows{0, copy.size.y};
    glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    {
        // Decoded first and freed soon, since this is when the game's memory peaks.
        const std::vector<std::uint8_t> pixels = texture.Premultiplied(rows);
        glTexStorage2D(GL_TEXTURE_2D, shrinks ? kMipLevels : 1, GL_RGBA8, copy.size.x, copy.size.y);
        WriteRows(texture, rows, pixels);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (shrinks) glGenerateMipmap(GL_TEXTURE_2D);
    return copy;
}

Uploads::GeometryCopy Uploads::Upload(Geometry& geometry) {
    GeometryCopy copy{&geometry};
    glGenVertexArrays(1, &copy.layout);
    glGenBuffers(2, copy.buffers.data());
    glBindVertexArray(copy.layout);
    Fill(GL_ARRAY_BUFFER, copy.buffers[0], geometry.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1], geometry.indices, GL_STATIC_DRAW);
    SetCommonAttributes<Geometry::Vertex>();
    SetAttribute(3, 3, offsetof(Geometry::Vertex, normal), sizeof(Geometry::Vertex));
    return copy;
}

void Uploads::Draw(Geometry& geometry) {
    GeometryCopy& copy = geometry_[&geometry];
    if (copy.layout == 0) copy = Upload(geometry);
    glBindVertexArray(copy.layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Uploads::Draw(const SpriteRun& run) const {
    glBindVertexArray(spriteLayout_);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
}

}  // namespace engine
