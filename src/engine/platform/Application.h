// What the device tells the game, and what the game asks of it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class Language { English, Korean, German, French, Other };

// By its code, such as "ko" or "de_DE.UTF-8".
Language LanguageFromCode(std::string_view code);

namespace Application {

Language SystemLanguage();
// In pixels. With no window, the size that the engine was started with.
Vector2 ScreenSize();
void SetScreenSize(Vector2 size);
// Where this user's files go. Empty when nothing is to be stored.
const std::string& DataFolder();
// Whether any network interface but loopback is up.
bool IsNetworkReachable();

// Limits how often the window is drawn; game frames are always 1/60 s.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

// Minimising the window is a pause; losing focus is not. Components are told at once, and no frame runs until it ends.
void SetPaused(bool paused);
bool IsPaused();

// The main loop ends after this frame.
void Quit();
bool IsQuitting();

namespace detail {
void Begin(Language language, Vector2 screenSize, const std::string& dataFolder);
}

}  // namespace Application

}  // namespace engine
