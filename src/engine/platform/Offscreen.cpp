/*
 * Draws without a window, into an EGL pbuffer on Mesa's surfaceless platform. The constructor
 * builds display, config, context, surface and painter in that order, as each needs the ones
 * before it. Later, each Draw first fits the surface to the application's screen size, then
 * paints.
 */
#include "engine/platform/Offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <fmt/core.h>

#include <stdexcept>

#include "engine/graphics/gl/Painter.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

void Require(bool succeeded) {
    // eglGetError reports on the latest EGL call in this thread, so Require has to follow the call
    // it checks directly.
    if (!succeeded) throw std::runtime_error(fmt::format("cannot draw offscreen (EGL error {:#x})", eglGetError()));
}

}  // namespace

Offscreen::Offscreen() {
    Painter::PrepareProcess();
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API));

    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_BUFFER_SIZE, 24, EGL_NONE};
    EGLint found = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is checked as well.
    Require(eglChooseConfig(display_, wanted, &config_, 1, &found) && found == 1);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
    Require(context_ != EGL_NO_CONTEXT);
    // Also makes the context current, which has to happen before the painter can use OpenGL.
    FitSurface();
    painter_ = std::make_unique<Painter>();
}

Offscreen::~Offscreen() {
    // EGL puts off destroying a surface or context while it is current, so both are released
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(display_, surface_);
    eglDestroyContext(display_, context_);
}

void Offscreen::FitSurface() {
    if (size_ == Application::ScreenSize()) return;
    size_ = Application::ScreenSize();
    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(size_.x), EGL_HEIGHT, static_cast<EGLint>(size_.y), EGL_NONE};
    if (surface_) eglDestroySurface(display_, surface_);
    // A pbuffer can't be resized, so a new size means a new surface, which must be made current
    // again with the same context.
    surface_ = eglCreatePbufferSurface(display_, config_, size);
    Require(surface_ != EGL_NO_SURFACE && eglMakeCurrent(display_, surface_, surface_, context_));
}

bool Offscreen::Draw() {
    FitSurface();
    const bool drawn = painter_->Paint();
    // Waits until the GPU is done, as there is no buffer swap to mark the end of a frame.
    glFinish();
    return drawn;
}

void Offscreen::Invalidate() {
    painter_->Invalidate();
}

void Offscreen::Save(const std::string& path) {
    // Paints first, so the saved picture shows the present state at the present size.
    Draw();
    painter_->Save(path);
}

}  // namespace engine
