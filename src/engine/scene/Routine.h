// Resumable routines: coroutines owned by a component (Component::StartRoutine).
//
// A routine runs to its first wait at once. It survives its component being disabled, and ends when its object is
// deactivated or destroyed; if it causes that itself, it runs on to its next wait and ends there. An exception ends it.
//
// A routine can await the waits below, another Routine (run inline, as part of this one), and anything with
// IsPending(): a RoutineHandle, a Loading, a SceneLoad.
//
// g++ 12 miscompiles some operands of co_await. So: await only as a whole statement; name strings, vectors and records
// before passing them; take parameters by value; never make a lambda a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

class Routine;

namespace detail {

// The points of a frame at which routines go on.
enum class ResumePoint { AfterFixedUpdate, AfterUpdate, EndOfFrame };

struct FrameWait {
    ResumePoint point;
    Time::FrameNumber frames;
};

template <class Test>
struct ConditionWait {
    Test test;
};

struct Suspension {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> /*routine*/) const noexcept {}
    void await_resume() const noexcept {}
};

Suspension Suspend(FrameWait wait);
Suspension Suspend(std::function<bool()> isOver);
Suspension Suspend(Routine&& inner);

struct RoutineRun;

}  // namespace detail

inline detail::FrameWait NextFrame() {
    return {detail::ResumePoint::AfterUpdate, 1};
}
inline detail::FrameWait WaitSeconds(float seconds) {
    return {detail::ResumePoint::AfterUpdate, Time::FramesFor(seconds)};
}
inline detail::FrameWait NextFixedStep() {
    return {detail::ResumePoint::AfterFixedUpdate, 1};
}
inline detail::FrameWait EndOfFrame() {
    return {detail::ResumePoint::EndOfFrame, 0};
}

// Tests at once, then once per frame.
template <class Test>
detail::ConditionWait<Test> WaitUntil(Test test) {
    static_assert(std::is_trivially_copyable_v<Test>,
                  "g++ 12 would free this lambda's captures twice: capture only this, references, numbers and Refs");
    return {test};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        detail::Suspension await_transform(detail::FrameWait wait) { return detail::Suspend(wait); }
        detail::Suspension await_transform(Routine&& inner) { return detail::Suspend(std::move(inner)); }
        template <class Test>
        detail::Suspension await_transform(detail::ConditionWait<Test> wait) {
            return detail::Suspend(std::function<bool()>(wait.test));
        }
        template <class Work>
        requires requires(const Work& work) { work.IsPending(); }
        detail::Suspension await_transform(const Work& work) {
            return detail::Suspend(std::function<bool()>([work] { return !work.IsPending(); }));
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend struct detail::RoutineRun;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

    bool IsPending() const;
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> run_;
};

}  // namespace engine
