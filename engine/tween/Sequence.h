#pragma once
// A sequence plays tweens one after another or side by side, with calls and pauses
// between them, and is itself a tween: it has a delay, loops (a yoyo plays it
// backwards), OnComplete, Kill and WaitFor.
//
//   auto s = NewSequence(this);
//   s.Append(TweenScale(mask, 1.f, 0.8))
//       .Append(TweenScale(box, 1.f, 0.8))
//       .Join(TweenFade(boxGroup, 1.f, 0.8))   // alongside the box
//       .AppendCallback([this] { ready_ = true; });
//   co_await WaitFor(s);
//
// Build it at once: tweens join a sequence only before anything has advanced them,
// and a sequence takes no more children once it has begun. Each tween reads its start
// value when the playhead reaches it. A sequence's own ease is linear unless set;
// another ease reshapes its whole timeline. Calls run each time the playhead passes
// them going forward.
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class Object;

class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenNode> node) : TweenControls(std::move(node)) {}

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the same start as the last appended or joined tween.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(double seconds, const Tween& tween);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(double seconds, std::function<void()> fn);
    // A pause after everything placed so far.
    Sequence& AppendInterval(double seconds);

    operator Tween() const { return Tween(node_); }
};

// A sequence that lives as long as `target` (the behaviour or object it serves; its
// calls are not made once the target is destroyed).
Sequence NewSequence(Object* target);

}  // namespace engine
