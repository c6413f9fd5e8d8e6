// Draws the game with no display, at the size of Application::ScreenSize(): for screenshots and benchmarks.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Painter;

// Every call throws std::runtime_error when it fails. One exists at a time, and none beside a Window.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Returns when the picture is complete. False when nothing had changed, so that nothing was drawn.
    bool Draw();
    // Makes the next Draw draw even so.
    void Invalidate();
    // Draws, and writes the picture as PNG.
    void Save(const std::string& path);

private:
    void FitSurface();

    void* display_ = nullptr;
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* surface_ = nullptr;
    Vector2 size_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
