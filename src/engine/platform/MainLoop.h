// Runs the game in real time. When drawing is slow, several game frames run for each drawn one; the step never grows.
#pragma once

#include <chrono>

namespace engine {

class Engine;
class Window;

// Says how many game frames the wall clock has made due.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // After a longer stall the game goes on from where it was, and does not race to catch up.
    static constexpr int kMostFramesAtOnce = 30;

    explicit FramePacer(Clock::time_point now) : next_(now) {}

    int TakeDueFrames(Clock::time_point now);
    Clock::time_point NextFrame() const { return next_; }

private:
    Clock::time_point next_;
};

// Until Application::Quit.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace engine
