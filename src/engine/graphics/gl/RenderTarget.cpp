/*
 * Keeps one colour texture with a depth buffer behind it, and with multisampling a second
 * framebuffer that takes the drawing. Begin grows the storage when needed and clears it, the
 * caller draws, and End resolves the samples into the texture and leaves that bound for reading.
 * Each Begin therefore needs its End before the picture is read.
 */
#include "engine/graphics/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace engine {

RenderTarget::RenderTarget(int samples) : samples_(samples > 1 ? samples : 0) {
    glGenTextures(1, &texture_);
    glGenRenderbuffers(1, &depth_);
    glGenFramebuffers(1, &framebuffer_);
    if (samples_ == 0) return;
    glGenRenderbuffers(1, &sampledColor_);
    glGenFramebuffers(1, &sampledFramebuffer_);
}

void RenderTarget::Allocate(glm::ivec2 size) {
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);

    // Serves whichever framebuffer is bound: depth goes to the sampled one if there is one, since
    // all attachments of a framebuffer need the same sample count. Zero samples gives plain
    // storage.
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    if (samples_ != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer_);
        attach(GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8);
    }
    attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
}

void RenderTarget::Begin(glm::ivec2 size) {
    // Each side only grows: 800x600 followed by a request for 600x900 gives 800x900.
    if (size.x > size_.x || size.y > size_.y) Allocate(glm::max(size, size_));
    // End leaves the texture bound, and drawing into a texture that is also being read is
    // undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ != 0 ? sampledFramebuffer_ : framebuffer_);
    // glClear obeys the depth mask, so with the mask off the old depth would stay.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::End() const {
    if (samples_ != 0) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        // Reads from the sampled framebuffer, which Begin bound for reading as well as drawing. A
        // resolve needs equal rectangles and matching colour formats.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine
