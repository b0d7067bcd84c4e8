/*
 * Moves a tween to a given time and works out what to show there. Goto guards the step and passes
 * the time to Advance, which calls Start once the delay is over, has Locate pick the loop and
 * progress, lets Render show them and ends in Finish. Start, Render and onUpdate_ can run outside
 * code that kills the tween, so stopped_ is tested again after each of them.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceNode.h"

namespace engine::detail {

TweenNode::TweenNode(Object* target, double duration, Ease ease)
    : ease_(ease), duration_(duration), target_(target), hasTarget_(target != nullptr) {
    if (!std::isfinite(duration) || duration < 0) {
        Log::Warning("Tween duration " + std::to_string(duration) + " is not valid; using 0");
        duration_ = 0;
    }
}

void TweenNode::SetDelay(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning("Tween delay " + std::to_string(seconds) + " is not valid; using 0");
        seconds = 0;
    }
    delay_ = seconds;
}

void TweenNode::SetLoops(int count, LoopType type) {
    if (count == 0 || count < -1) {
        Log::Warning("Tween loop count " + std::to_string(count) + " is not valid; using 1");
        count = 1;
    }
    loops_ = count;
    loopsSet_ = count;
    loopType_ = type;
}

double TweenNode::TotalDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

bool TweenNode::IsActive() const {
    return !stopped_ && !completed_ && !TargetGone() && (!parent_ || parent_->IsActive());
}

void TweenNode::Goto(double time) {
    if (stopped_) return;
    if (TargetGone()) {
        Drop();
        return;
    }
    updating_ = true;
    Advance(time);
    updating_ = false;
    // A Kill(true) made during the step was only noted; it is carried out now that updating_ is
    // false, otherwise it would just be noted again.
    if (completeRequested_) {
        completeRequested_ = false;
        Kill(true);
    }
}

void TweenNode::Advance(double time) {
    if (time < -Time::kSlack) {
        Rewind();
        return;
    }
    const double total = TotalDuration();
    time = std::max(time, 0.0);
    // Snapping to the exact total lets the end test below succeed despite rounding in the clock.
    if (time + Time::kSlack >= total) time = total;
    // Showing the same time twice renders nothing and calls nothing. The first step still gets
    // through at time 0, because position_ starts at -1.
    if (time == position_) return;
    position_ = time;
    completed_ = false;  // a sequence may play a finished tween again

    double active = time - delay_;
    if (active < -Time::kSlack) {
        // Still in the delay; a started tween gets here only when a sequence plays it
        // backwards, and then shows its start again.
        if (started_) ShowStart();
        return;
    }
    active = std::max(active, 0.0);
    if (!started_) {
        started_ = true;
        Start();
        if (stopped_) return;
        if (Endless() && duration_ <= 0) {
            Log::Warning("An endless tween of zero duration plays once");
            loops_ = 1;
        }
    }
    std::int64_t loop = 0;
    double progress = 0;
    Locate(active, loop, progress);
    Render(loop, progress);
    if (stopped_) return;
    if (onUpdate_) {
        onUpdate_();
        if (stopped_) return;
    }
    // The total is computed afresh: loops_ may have just become 1, which turns an infinite total
    // into a finite one.
    if (time >= TotalDuration()) Finish();
}

void TweenNode::Locate(double active, std::int64_t& loop, double& progress) const {
    if (duration_ <= 0) {
        // With no length to divide by, the end of the last loop is shown; for a yoyo of two loops
        // that is the start value.
        loop = Endless() ? 0 : loops_ - 1;
        progress = 1;
    } else {
        // With a duration of 0.5 and active at 1.0, n is 2 and rem 0, which becomes loop 1 at
        // progress 1. Without that step back the tween would show the start of a loop that is
        // never played.
        double n = std::floor(active / duration_);
        double rem = active - n * duration_;
        if (n > 0 && rem <= Time::kSlack) {
            // On a boundary: show the end of the loop just played.
            n -= 1;
            rem = duration_;
        } else if (rem <= Time::kSlack) {
            rem = 0;  // a hair past the start is the start
        } else if (duration_ - rem <= Time::kSlack) {
            rem = duration_;
        }
        if (!Endless() && n >= loops_) {
            n = loops_ - 1;
            rem = duration_;
        }
        loop = std::int64_t(n);
        progress = rem / duration_;
    }
    if (Reversed(loop)) progress = 1 - progress;
}

// started_ stays set, so a tween played again by its sequence keeps the start value it first read.
void TweenNode::Rewind() {
    if (position_ == kUnplaced) return;
    if (started_) ShowStart();
    position_ = kUnplaced;
    completed_ = false;
}

void TweenNode::Finish() {
    // Both flags are set before the callback runs, so the callback already sees the tween as
    // complete.
    completed_ = true;
    // A nested tween may be played again by its sequence's loops.
    if (!parent_) stopped_ = true;
    if (onComplete_) onComplete_();
}

void TweenNode::Kill(bool complete) {
    if (stopped_) return;
    if (complete && !completed_ && !TargetGone()) {
        if (updating_) {
            // Asked from its own callback: finish once the current step is over.
            completeRequested_ = true;
            return;
        }
        CompleteNow();
    }
    stopped_ = true;
}

void TweenNode::CompleteNow() {
    if (!Endless()) {
        // Going through Goto also covers a tween that has not begun: it reads its start value,
        // then shows its end and finishes.
        Goto(TotalDuration());
        return;
    }
    // An endless tween ends as one forward loop would.
    updating_ = true;
    if (!started_) {
        started_ = true;
        Start();
    }
    if (!stopped_) ShowEnd();
    updating_ = false;
    if (!stopped_) Finish();
}

void TweenNode::ResetForReplay() {
    elapsed = 0;
    advanced = false;
    // Advance may have cut an endless tween of zero duration to one loop; the count as set is
    // brought back.
    loops_ = loopsSet_;
    position_ = kUnplaced;
    stopped_ = false;
    started_ = false;
    completed_ = false;
    completeRequested_ = false;
}

void TweenNode::Release() {
    onComplete_ = nullptr;
    onUpdate_ = nullptr;
}

}  // namespace engine::detail
