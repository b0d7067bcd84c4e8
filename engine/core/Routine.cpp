#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

namespace {

bool WaitSatisfied(Routine::promise_type& p) {
    switch (p.kind) {
        case Routine::WaitKind::None: return true;
        case Routine::WaitKind::Seconds: return Time::Reached(p.resumeAt);
        case Routine::WaitKind::Frame: return Time::frameCount >= p.resumeFrame;
        case Routine::WaitKind::Until: return p.until();
        case Routine::WaitKind::Child: return false;
    }
    return true;
}

bool Step(Routine::Handle h) {
    auto& p = h.promise();
    p.kind = Routine::WaitKind::None;
    p.until = nullptr;
    h.resume();
    return h.done();
}

void RethrowIfFailed(Routine::Handle h) {
    if (h.done() && h.promise().exception)
        std::rethrow_exception(std::exchange(h.promise().exception, nullptr));
}
}  // namespace

namespace detail {

bool TickChain(Routine::Handle h) {
    auto& p = h.promise();
    if (p.kind == Routine::WaitKind::Child) {
        if (!TickChain(p.child)) return false;
        // The child finished: the parent goes on in the same frame, as it would had
        // the child's body been written inline. A child's failure surfaces in the
        // parent at its co_await.
        return Step(h);
    }
    if (!WaitSatisfied(p)) return false;
    return Step(h);
}

}  // namespace detail

bool Routine::Resume() {
    if (!handle_ || handle_.done()) return true;
    Step(handle_);
    RethrowIfFailed(handle_);
    return handle_.done();
}

bool Routine::Tick() {
    if (!handle_ || handle_.done()) return true;
    detail::TickChain(handle_);
    RethrowIfFailed(handle_);
    return handle_.done();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = Routine::WaitKind::Seconds;
    p.resumeAt = Time::time + seconds;
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = Routine::WaitKind::Frame;
    p.resumeFrame = Time::frameCount + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.kind = Routine::WaitKind::Until;
    p.until = std::move(condition);
}

bool ChildAwaiter::await_ready() noexcept { return !child; }

bool ChildAwaiter::await_suspend(Routine::Handle parentHandle) noexcept {
    // Start the child at once, as if its body were inline in the parent.
    Step(child);
    if (child.done()) return false;  // the parent goes on without suspending
    parent = parentHandle;
    auto& p = parent.promise();
    p.kind = Routine::WaitKind::Child;
    p.child = std::exchange(child, {});
    return true;
}

void ChildAwaiter::await_resume() {
    Routine::Handle finished = std::exchange(child, {});
    if (parent) {
        finished = std::exchange(parent.promise().child, {});
        parent.promise().kind = Routine::WaitKind::None;
    }
    if (!finished) return;
    std::exception_ptr error = finished.promise().exception;
    finished.destroy();
    if (error) std::rethrow_exception(error);
}

}  // namespace engine
