#pragma once
// Handles to tweens: a tween changes one property of a target over time (see Tweens.h
// for the ready-made ones) and a Sequence (Sequence.h) chains tweens and calls. The
// runtime's TweenSystem owns and advances them; a handle only steers and observes,
// and stays safe to use after its tween has ended.
//
//   TweenScale(figure, 1.2f, 0.2).SetEase(Ease::OutQuad).OnComplete([figure] {
//       TweenScale(figure, 1.f, 0.2);
//   });
//   co_await WaitFor(TweenLocalY(arrow, y + 100, 0.5).SetLoops(2, LoopType::Yoyo));
//
// Settings are meant to be chained right after creation. A tween's time counts from the
// frame it was made in: one of duration d sets its end value on the first frame at or
// after d later. It reads its start value when it starts (after its delay), at the
// system's first step for it: the same frame when made before the frame systems run,
// else the next frame. A zero duration sets the end value at that first step, not on
// creation, so that settings chained after creation still apply.
//
// Tweens keep running on inactive or hidden targets; they stop when the target is
// destroyed (already in the frame Destroy is called for the target itself).
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

// Restart jumps back to the start value after each loop; Yoyo plays every other loop
// backwards (a yoyo of 2 loops ends where it began).
enum class LoopType { Restart, Yoyo };

class Object;

namespace detail {
class TweenNode;
}

template <class Self>
class TweenControls {
public:
    Self& SetEase(Ease ease);
    Self& SetDelay(double seconds);
    // count -1 loops until killed; an endless tween completes only through Kill(true).
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs once, when the tween reaches its end (not when it is killed or its target
    // is destroyed). Replaces an earlier callback.
    Self& OnComplete(std::function<void()> fn);
    // Runs after every change of the property.
    Self& OnUpdate(std::function<void()> fn);

    // Stops the tween. Without `complete` the property stays where it is and
    // OnComplete does not run; with it the end value is set and OnComplete runs.
    void Kill(bool complete = false) const;
    // True from creation (its delay included) until it completes, is killed or loses
    // its target.
    bool IsActive() const;
    // True once it reached its end (or was killed with `complete`).
    bool IsComplete() const;
    // False for a default-constructed handle.
    bool IsValid() const { return node_ != nullptr; }

    // The engine's own access to what the handle points at.
    const std::shared_ptr<detail::TweenNode>& Node() const { return node_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
    Self& This() { return static_cast<Self&>(*this); }

    std::shared_ptr<detail::TweenNode> node_;
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : TweenControls(std::move(node)) {}

    // Keeps the settings and callbacks once the tween has ended, so that Replay can play
    // it again: for an animation played over and over (a counter's pop at every credit),
    // which then needs no new tween each time.
    Tween& KeepForReplay();
    // Whether Replay can play it: kept, on its own (not in a sequence), made for `target`
    // and that target alive.
    bool CanReplay(const Object* target) const;
    // Plays the tween again from its start as the same tween made at this moment would
    // play: a running one is killed first; it reads its start value afresh, its time
    // counts from this frame, and it steps after the tweens made before it.
    Tween& Replay();
};

// Resumes the routine at its first step at which the tween has completed, was killed or
// lost its target (at once when it is already over). Tweens advance after the routines,
// so a tween that ends in frame N resumes its waiter in frame N + 1.
WaitUntil WaitFor(const Tween& tween);

}  // namespace engine
