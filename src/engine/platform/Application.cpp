/*
 * Keeps the application's state in one file-wide object that the platform side fills and the game
 * reads. Begin sets it up; after that, most functions only read or replace a field. SetPaused is
 * the exception, as it passes a change on to the mixer, the world and the settings. Quit merely
 * raises a flag, which the main loop checks.
 */
#include "engine/platform/Application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

struct State {
    Language language = Language::English;
    Vector2 screenSize;
    std::string dataFolder;
    int targetFrameRate = Time::kFramesPerSecond;
    bool paused = false;
    bool quitting = false;
};

State state;

}  // namespace

Language LanguageFromCode(std::string_view code) {
    // Cuts off region, encoding and modifier: "de_DE.UTF-8" becomes "de". A code with no separator
    // is kept whole. The comparison is case-sensitive, so "DE" counts as Other.
    const std::string_view language = code.substr(0, code.find_first_of("_-.@"));
    if (language == "en") return Language::English;
    if (language == "ko") return Language::Korean;
    if (language == "de") return Language::German;
    if (language == "fr") return Language::French;
    return Language::Other;
}

namespace Application {

Language SystemLanguage() {
    return state.language;
}

Vector2 ScreenSize() {
    return state.screenSize;
}

void SetScreenSize(Vector2 size) {
    // Never below one pixel either way, so a collapsed window can't bring in a zero size.
    state.screenSize = glm::max(size, Vector2(1));
}

const std::string& DataFolder() {
    return state.dataFolder;
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // getifaddrs may list an entry without an address, and also entries of other families;
        // only IPv4 and IPv6 count.
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        // Masking both flags and comparing with IFF_RUNNING asks for running set and loopback
        // clear in one test.
        reachable |= hasAddress && (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return reachable;
}

void SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetPaused(bool paused) {
    // Asking for the present state again does nothing, so components hear of each change once. The
    // new value is stored before they are told, so IsPaused already agrees with the report.
    if (std::exchange(state.paused, paused) == paused) return;
    Mixer::SetPaused(paused);
    World::ReportPause(paused);
    Settings::detail::SaveChanges();
}

bool IsPaused() {
    return state.paused;
}

void Quit() {
    state.quitting = true;
}

bool IsQuitting() {
    return state.quitting;
}

void detail::Begin(Language language, Vector2 screenSize, const std::string& dataFolder) {
    // Replaces the whole state, so the frame rate, pause and quit flags return to their defaults
    // as well.
    state = {language, screenSize, dataFolder};
}

}  // namespace Application
}  // namespace engine
