#pragma once
// Timed sequences as coroutines. A behaviour owns its routines: they run after its
// Update each frame and die with it (destroyed or deactivated).
//
//   Routine Blink() { co_await Wait(3); ...; co_await NextFrame(); co_await Until(pred); }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    enum class WaitKind { None, Seconds, Frame, Until, Child };

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double resumeAt = 0;
        std::int64_t resumeFrame = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;  // owned while awaited
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return bool(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    // Runs the routine until it next suspends (the first call starts it). Returns true
    // when it has finished; rethrows what the body threw.
    bool Resume();
    // Resumes if what it waits for has come; same result as Resume.
    bool Tick();

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child: the parent resumes when it has finished.
    auto operator co_await() && noexcept;

private:
    Handle handle_;
};

namespace detail {
// Resumes `h` (or its awaited child) if its wait is over; true when `h` has finished.
bool TickChain(Routine::Handle h);
}  // namespace detail

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which at least `seconds` of game time have passed.
inline WaitSeconds Wait(double seconds) { return {seconds}; }
// Resumes on the next frame.
inline WaitFrame NextFrame() { return {}; }
// Resumes on the first frame at which `condition` holds (at once if it already does).
inline WaitUntil Until(std::function<bool()> condition) { return {std::move(condition)}; }

struct ChildAwaiter {
    Routine::Handle child;   // owned until it is handed to the parent's promise
    Routine::Handle parent;  // set once the parent has suspended on it
    bool await_ready() noexcept;
    bool await_suspend(Routine::Handle parent) noexcept;
    void await_resume();
    ~ChildAwaiter() {
        if (child) child.destroy();
    }
};

inline auto Routine::operator co_await() && noexcept { return ChildAwaiter{Release(), {}}; }

}  // namespace engine
