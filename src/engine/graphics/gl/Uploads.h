// The GPU's copies of textures and geometry. Each is made on first use and freed when its source is gone. A
// change of scene also frees the textures that have not been drawn lately.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/graphics/Frame.h"

namespace engine {

class Uploads {
public:
    Uploads();
    Uploads(const Uploads&) = delete;
    Uploads& operator=(const Uploads&) = delete;

    // Frees the copies of what is gone, and takes the frame's sprites.
    void BeginFrame(const std::vector<SpriteVertex>& sprites);

    void BindTexture(const TextureUse& use);
    void Draw(Geometry& geometry);
    void Draw(const SpriteRun& run) const;

private:
    struct TextureCopy {
        Ref<Texture> source;
        unsigned id = 0;
        glm::ivec2 size;
        Time::FrameNumber lastUse = 0;
    };
    struct GeometryCopy {
        Ref<Geometry> source;
        unsigned layout = 0;
        std::array<unsigned, 2> buffers{};
    };

    static TextureCopy Upload(Texture& texture);
    static GeometryCopy Upload(Geometry& geometry);

    std::unordered_map<const Texture*, TextureCopy> textures_;
    std::unordered_map<const Geometry*, GeometryCopy> geometry_;
    std::string scene_;
    unsigned spriteLayout_ = 0;
    unsigned spriteBuffer_ = 0;
};

}  // namespace engine
