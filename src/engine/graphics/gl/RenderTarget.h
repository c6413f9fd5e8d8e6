// A picture with depth that a camera is drawn into, and that is then read as a texture.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class RenderTarget {
public:
    // With more than one sample per pixel, edges are smoothed by the GPU.
    explicit RenderTarget(int samples);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes it at least this large, clears it and draws into it from now on.
    void Begin(glm::ivec2 size);
    // Draws into the window again, with the result bound as the texture.
    void End() const;
    glm::ivec2 Size() const { return size_; }

private:
    void Allocate(glm::ivec2 size);

    int samples_;
    glm::ivec2 size_;
    unsigned texture_ = 0;
    unsigned depth_ = 0;
    unsigned framebuffer_ = 0;
    unsigned sampledColor_ = 0;
    unsigned sampledFramebuffer_ = 0;
};

}  // namespace engine
