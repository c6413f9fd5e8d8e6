// Pictures of the running engine, with no display. The screen's size is Application::ScreenSize().
#pragma once

#include <string>

#include "engine/platform/Offscreen.h"

// Writes a PNG. Starting the renderer takes far longer than a picture, so it stays for the rest of the process.
inline void SaveScreenshot(const std::string& path) {
    static auto* screen = new engine::Offscreen;
    screen->Save(path);
}
