// Pictures of the running engine, with no display. The screen's size is Application::ScreenSize().
#pragma once

#include <string>

#include "engine/platform/Offscreen.h"

// Writes a PNG. For many pictures in a row, keep one engine::Offscreen instead.
inline void SaveScreenshot(const std::string& path) {
    engine::Offscreen().Save(path);
}
