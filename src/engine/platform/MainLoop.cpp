/*
 * Ties game frames to a steady clock. Each round sleeps until the next frame is due, polls the
 * window, runs the due frames and then draws if the target rate allows. While paused, the loop
 * blocks on window events instead and steps nothing.
 */
#include "engine/platform/MainLoop.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"

namespace engine {

int FramePacer::TakeDueFrames(Clock::time_point now) {
    constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
    if (now < next_) return 0;
    // The frame due at next_ itself counts, hence the 1: when 40 ms late, 2 whole steps of about
    // 16.7 ms have passed, so 3 frames are due.
    const auto due = (now - next_) / kStep + 1;
    // Moves past all due frames, even those cut off by the limit below; that is how a long stall
    // is forgotten.
    next_ += due * kStep;
    return static_cast<int>(std::min<std::int64_t>(due, kMostFramesAtOnce));
}

void RunMainLoop(Engine& engine, Window& window) {
    FramePacer pacer(FramePacer::Clock::now());
    Time::FrameNumber drawnFrame = Time::Frame();
    while (!Application::IsQuitting()) {
        std::this_thread::sleep_until(pacer.NextFrame());
        window.PollEvents();
        if (Application::IsPaused()) {
            // Polling may have brought the request to quit, and waiting for another event could
            // then hang.
            if (!Application::IsQuitting()) Window::WaitForEvent();
            // A fresh pacer, so that the time spent paused doesn't become due.
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }

        const int due = pacer.TakeDueFrames(FramePacer::Clock::now());
        for (int i = 0; i < due && !Application::IsQuitting(); ++i) engine.Step();

        const int target = Application::TargetFrameRate();
        // Counts game frames since the last drawing: at 60 game frames a second, a target of 30
        // draws after every second one. Zero or less sets no limit.
        if (target <= 0 || (Time::Frame() - drawnFrame) * target >= Time::kFramesPerSecond) {
            window.Draw();
            drawnFrame = Time::Frame();
        }
    }
}

}  // namespace engine
