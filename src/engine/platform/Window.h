// The game's window: it feeds Input and Application from the desktop's events, and shows the game.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Application.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace engine {

class Painter;

struct WindowOptions {
    std::string title;
    // The address of a picture; may be missing.
    std::string icon;
    Vector2 size{1280, 720};
    bool fullscreen = false;
};

// The language that the user's desktop is set to.
Language DesktopLanguage();

class Window {
public:
    // Needs a running engine. Throws std::runtime_error, with words for the user, when there is no display or no GL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PollEvents();
    // Sleeps until there is one.
    static void WaitForEvent();
    // Does nothing while the picture is unchanged.
    void Draw();

private:
    void Open(const WindowOptions& options);
    void Close();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void ReadSize();
    Vector2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Painter> painter_;
    Vector2 pixelsPerPoint_{1, 1};
    bool mouseIsDown_ = false;
};

}  // namespace engine
