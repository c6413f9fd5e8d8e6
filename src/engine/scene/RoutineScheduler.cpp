/*
 * Runs coroutines as stacks of frames: Add stores a run, RunNewest takes it to its first wait, and
 * Resume advances those that are due. While a frame executes, its co_await calls a Suspend
 * overload, which records the wait in the run that current points to. RunToNextWait then sees from
 * the stack whether to go on or return.
 */
#include "engine/scene/RoutineScheduler.h"

#include <vector>

#include "engine/scene/World.h"

namespace engine {
namespace detail {

struct RoutineRun {
    Ref<Component> owner;
    // The started routine, then each one that it is awaiting inline. Empty once it has ended.
    std::vector<Routine> stack;
    ResumePoint point = ResumePoint::AfterUpdate;
    Time::FrameNumber dueFrame = 0;
    std::function<bool()> isWaitOver;
    bool executing = false;
    bool stopped = false;

    void Advance();
    void Stop();

private:
    void RunToNextWait();
};

}  // namespace detail

namespace {

// Sole lasting owner of the runs; handles are weak and stop pending once a run is erased.
std::vector<std::shared_ptr<detail::RoutineRun>> runs;
detail::RoutineRun* current = nullptr;

}  // namespace

void detail::RoutineRun::RunToNextWait() {
    // A failed test leaves dueFrame in the past, so the next AfterUpdate pass tests again.
    if (isWaitOver && !isWaitOver()) return;
    isWaitOver = nullptr;
    while (!stack.empty() && !stopped) {
        // If A awaits B, the depth grows from 1 to 2 and the loop resumes B. When B is done it is
        // popped and A goes on. An unchanged depth means a wait for a later point.
        const std::size_t depth = stack.size();
        const Routine::Frame frame = stack.back().frame_;
        frame.resume();
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        if (frame.done()) {
            stack.pop_back();
        } else if (stack.size() == depth) {
            return;
        }
    }
    stopped = true;
}

void detail::RoutineRun::Advance() {
    // A routine may start another, which advances inside this call, so the outer run is restored
    // afterwards.
    RoutineRun* const outer = std::exchange(current, this);
    executing = true;
    try {
        RunToNextWait();
    } catch (const std::exception& error) {
        ReportFailure(*owner, "routine", error.what());
        stopped = true;
    }
    executing = false;
    current = outer;
    if (stopped) Stop();
}

void detail::RoutineRun::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it runs; Advance calls Stop again once it has
    // suspended.
    if (executing) return;
    isWaitOver = nullptr;
    // Innermost first: it may refer to the locals of those that await it.
    std::vector<Routine> frames = std::exchange(stack, {});
    while (!frames.empty()) frames.pop_back();
}

detail::Suspension detail::Suspend(FrameWait wait) {
    current->point = wait.point;
    // In frame 100, NextFrame is due in 101, but EndOfFrame still in 100.
    current->dueFrame = Time::Frame() + wait.frames;
    return {false};
}

detail::Suspension detail::Suspend(std::function<bool()> isOver) {
    if (!current->stopped && isOver()) return {true};
    current->isWaitOver = std::move(isOver);
    return Suspend(NextFrame());
}

detail::Suspension detail::Suspend(Routine&& inner) {
    current->stack.push_back(std::move(inner));
    return {false};
}

bool RoutineHandle::IsPending() const {
    const auto run = run_.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

RoutineHandle RoutineScheduler::Add(Component& owner, Routine routine) {
    const auto& run = runs.emplace_back(std::make_shared<detail::RoutineRun>());
    run->owner = &owner;
    run->stack.push_back(std::move(routine));
    return RoutineHandle(run);
}

void RoutineScheduler::RunNewest() {
    runs.back()->Advance();
}

void RoutineScheduler::Resume(detail::ResumePoint point) {
    // By index: a routine may start more.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        detail::RoutineRun& run = *runs[i];
        if (!run.stopped && run.point == point && run.dueFrame <= Time::Frame()) run.Advance();
    }
    // Erased only after the loop, so that its indices stay valid.
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

void RoutineScheduler::Clear() {
    runs.clear();
}

}  // namespace engine
