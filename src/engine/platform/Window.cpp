/*
 * Opens an SDL window with an OpenGL ES 3.0 context, turns SDL events into calls on Input and
 * Application, and presents what Painter paints. Open sets up video, window, context, painter and
 * screen size in that order, since each needs the ones before it. PollEvents then drains the queue
 * through the two Handle overloads, and Draw swaps buffers when something was painted. Mouse
 * positions pass through ToPixels, which relies on the pixelsPerPoint_ that ReadSize last stored;
 * touches scale straight from the screen size.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/graphics/gl/Painter.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

constexpr int kLeastWidth = 320, kLeastHeight = 240;
// The left mouse button acts as touch 0; real fingers are numbered from 1, so the two cannot
// collide.
constexpr int kMouseFinger = 0;

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Needs the letters of Key to be consecutive from Key::A: SDLK_c - SDLK_a is 2, which gives
    // the third letter.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

void PushKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (!key) return;
    // A held key sends repeated key-down events. Only the keys that edit text or move through it
    // pass them on; the others report one press until released.
    const bool repeats = *key == Key::Backspace || *key == Key::Delete || *key == Key::Left || *key == Key::Right;
    if (event.repeat == 0 || repeats) Input::PushKey(*key, event.type == SDL_KEYDOWN);
}

void PushFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // The mask keeps the number between 1 and 16777216, so a wide SDL finger id can neither
    // overflow the int nor become the mouse's 0.
    const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    // SDL gives touches as fractions from the top left, while the game counts pixels from the
    // bottom. On a 1000 by 500 screen, (0.25, 0.1) becomes (250, 450).
    Input::PushTouch(finger, phase, Vector2(event.x, 1 - event.y) * Application::ScreenSize());
}

// Without a display SDL falls back on drivers that show nothing; those count only when asked for by name.
bool StartVideo() {
    // With neither an X display nor a runtime folder, Wayland's library would print its own complaint before failing.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A WAYLAND_DISPLAY that begins with a slash is a full socket path and needs no runtime
    // folder, so it still gets its try.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !std::getenv("DISPLAY") && !std::getenv("XDG_RUNTIME_DIR") &&
        !(wayland && *wayland == '/')) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy");
}

void SetIcon(SDL_Window* window, const std::string& address) {
    if (!Content::Exists(address)) return;
    const Ref<Texture> icon = Content::Load<Texture>(address);
    std::vector<std::uint8_t> pixels = icon->Premultiplied({0, icon->Height()});
    // The surface borrows the pixels without copying them, so the vector must outlive it.
    // SDL_SetWindowIcon takes its own copy, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon->Width(), icon->Height(), 32,
                                                              icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Language DesktopLanguage() {
    // The usual POSIX precedence: the first variable that is set and not empty decides. With
    // LC_ALL empty and LANG=de_DE.UTF-8, LANG is used.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageFromCode(value);
    }
    return Language::English;
}

Window::Window(const WindowOptions& options) {
    // The destructor does not run for a constructor that throws, so a half-opened window has to be
    // closed here.
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const WindowOptions& options) {
    Painter::PrepareProcess();
    // Otherwise SDL would also report each finger as a mouse, and one tap would arrive as two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!StartVideo()) throw std::runtime_error("there is no display to open a window on");

    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(options.size.x), static_cast<int>(options.size.y), flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // One test covers both failures, because context_ stays null when there is no window.
    if (!context_) throw std::runtime_error(std::string("cannot open an OpenGL ES 3.0 window: ") + SDL_GetError());

    // Acts on the current context, which SDL_GL_CreateContext has just set. Swaps then wait for
    // the display's refresh.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_, kLeastWidth, kLeastHeight);
    SetIcon(window_, options.icon);
    painter_ = std::make_unique<Painter>();
    ReadSize();
}

// Also called when Open stopped halfway, hence the null tests. The context goes before the window
// it was made for.
void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ReadSize() {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // A window without area keeps the last good size, which also avoids dividing by zero below.
    if (points.x <= 0 || points.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return;
    // On a high-density display 1280 by 720 points may be 2560 by 1440 pixels, a ratio of 2.
    pixelsPerPoint_ = Vector2(pixels) / Vector2(points);
    Application::SetScreenSize(pixels);
}

Vector2 Window::ToPixels(int x, int y) const {
    // Half a point is added to aim at the point's centre. At ratio 2 and height 1440, point (10,
    // 0) becomes (21, 1) from the top, and so (21, 1439) from the bottom.
    const Vector2 fromTop = (Vector2(x, y) + 0.5F) * pixelsPerPoint_;
    return {fromTop.x, Application::ScreenSize().y - fromTop.y};
}

void Window::PollEvents() {
    // An input method takes the keys while text input is on, so it is on only for a text field.
    if (Input::HasTextFocus() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (Input::HasTextFocus() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::WaitForEvent() {
    // With a null argument SDL leaves the event in the queue, so the next PollEvents still handles
    // it.
    SDL_WaitEvent(nullptr);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PushKey(event.key); break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_TEXTEDITING: Input::PushComposition(event.edit.text); break;
        case SDL_FINGERDOWN: PushFinger(event.tfinger, TouchPhase::Began); break;
        case SDL_FINGERMOTION: PushFinger(event.tfinger, TouchPhase::Moved); break;
        case SDL_FINGERUP: PushFinger(event.tfinger, TouchPhase::Ended); break;
        case SDL_MOUSEWHEEL: Input::PushWheel(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION: {
            const Vector2 position = ToPixels(event.motion.x, event.motion.y);
            Input::PushMouseMove(position);
            // A drag is a touch that moves; with the button up, motion is only a mouse move.
            if (mouseIsDown_) Input::PushTouch(kMouseFinger, TouchPhase::Moved, position);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_RIGHT) Input::PushKey(Key::MouseRight, down);
            if (event.button.button == SDL_BUTTON_MIDDLE) Input::PushKey(Key::MouseMiddle, down);
            // A press while already down, or a release while up, is dropped, so that Began and
            // Ended alternate for the mouse's touch.
            if (event.button.button != SDL_BUTTON_LEFT || down == mouseIsDown_) break;
            mouseIsDown_ = down;
            Input::PushTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended,
                             ToPixels(event.button.x, event.button.y));
            break;
        }
        default: break;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: ReadSize(); break;
        // The desktop has lost what the window showed, so the next Draw must paint even if the
        // game has not changed.
        case SDL_WINDOWEVENT_EXPOSED: painter_->Invalidate(); break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so this ends the pause as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            Application::SetPaused(false);
            painter_->Invalidate();
            break;
        default: break;
    }
}

void Window::Draw() {
    // Swapping without a new picture could show an old or undefined back buffer.
    if (painter_->Paint()) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
