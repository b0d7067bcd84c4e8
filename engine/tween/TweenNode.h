#pragma once
// The timeline behind every tween handle: delay, duration, loops, callbacks, and the
// move to a point in time. Advancing (by the system, or by a sequence for the tweens
// it holds) only says what time it is; Render turns progress in 0..1 into a state.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class SequenceNode;

class TweenNode {
public:
    TweenNode(Object* target, double duration, Ease ease);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(double seconds);
    void SetLoops(int count, LoopType type);
    // Kept callbacks survive the end of the tween, so that it can be played again.
    void SetKept() { kept_ = true; }
    bool Kept() const { return kept_; }
    void SetOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }

    double Duration() const { return duration_; }
    bool Endless() const { return loops_ < 0; }
    // Delay plus every loop; infinite when endless.
    double TotalDuration() const;

    bool IsActive() const;
    bool IsComplete() const { return completed_; }
    // Will never change anything again (killed, dropped, or a finished top-level tween).
    bool Stopped() const { return stopped_; }
    bool HasStarted() const { return started_; }
    // Inside its own step (its setter or callbacks are running).
    bool Updating() const { return updating_; }
    bool TargetGone() const { return hasTarget_ && (!target_ || target_->IsPendingDestroy()); }
    bool Targets(const Object* object) const { return hasTarget_ && target_.Get() == object; }
    const Object* Target() const { return target_.Get(); }
    SequenceNode* Parent() const { return parent_; }

    // Shows the state `time` seconds after the tween's start (its delay included).
    // A boundary is reached within the clock's rounding allowance (Time::kSlack). A time
    // before the start rewinds a tween that a sequence plays again.
    void Goto(double time);
    void Kill(bool complete);
    // Stops without any callback: the target is gone, or a callback failed.
    void Drop() { stopped_ = true; }
    // Frees the callbacks (and what they captured) once nothing will call them.
    virtual void Release();
    // Back to the state it was made in, settings and callbacks kept, to be played again.
    void ResetForReplay();
    // Kills the tweens inside this one that animate `object`; returns how many.
    virtual int KillNested(const Object* /*object*/) { return 0; }
    // Whether KillNested can find anything (a sequence).
    virtual bool HoldsTweens() const { return false; }
    // Whether a valid tween was built (a property tween needs its getter and setter).
    virtual bool Valid() const { return true; }

    // Kept by the tween system for the tweens it advances itself.
    double elapsed = 0;
    std::int64_t createdFrame = 0;
    bool advanced = false;
    const Object* indexedTarget = nullptr;  // its key in the system's index
    // Counts its turns in the system's list: a replay lists it anew, and the place it
    // had before is left behind.
    std::uint32_t listing = 0;

protected:
    friend class SequenceNode;

    // Reads the start values: called once, when the delay is over.
    virtual void Start() {}
    // Shows loop `loop` at `progress` in 0..1 (already reversed for a yoyo's backward
    // loops, not yet eased).
    virtual void Render(std::int64_t loop, double progress) = 0;
    virtual void ShowStart() { Render(0, 0.0); }
    // Yoyo loops play every other loop backwards.
    bool Reversed(std::int64_t loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    virtual void ShowEnd() { Render(0, 1.0); }

    Ease ease_;
    double duration_;
    bool stopped_ = false;

private:
    void Advance(double time);
    void Locate(double active, std::int64_t& loop, double& progress) const;
    void Rewind();
    void Finish();
    void CompleteNow();

    Weak<Object> target_;
    bool hasTarget_;
    double delay_ = 0;
    int loops_ = 1;
    int loopsSet_ = 1;  // as set: an endless tween of no duration plays once
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    SequenceNode* parent_ = nullptr;

    static constexpr double kUnplaced = -1;
    double position_ = kUnplaced;  // last time shown; kUnplaced before the start
    bool started_ = false;
    bool completed_ = false;
    bool updating_ = false;
    bool completeRequested_ = false;
    bool kept_ = false;
};

// A tween that changes nothing: a sequence's pauses and its inserted calls (the call
// is its OnComplete, so it runs when the playhead reaches it).
class EmptyNode final : public TweenNode {
public:
    explicit EmptyNode(double duration) : TweenNode(nullptr, duration, Ease::Linear) {}

protected:
    void Render(std::int64_t, double) override {}
};

}  // namespace engine::detail
