#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {
constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
// Loops skipped in one step (a long frame) are not replayed one by one.
constexpr std::int64_t kMaxPassesPerStep = 2;
}  // namespace

SequenceNode::~SequenceNode() {
    Detach();
}

bool SequenceNode::Insert(double at, std::shared_ptr<TweenNode> child) {
    const char* refusal = nullptr;
    if (!child) {
        refusal = "an empty tween handle";
    } else if (child.get() == this) {
        refusal = "the sequence itself";
    } else if (HasStarted() || advanced || Stopped()) {
        refusal = "a tween once it has begun or ended";
    } else if (child->parent_) {
        refusal = "a tween that is already in a sequence";
    } else if (child->advanced || child->HasStarted() || child->Stopped()) {
        refusal = "a tween that has already begun";
    } else if (child->Endless()) {
        refusal = "an endless tween";
    }
    if (refusal) {
        Log::Error(std::string("A sequence cannot take ") + refusal);
        return false;
    }
    if (!std::isfinite(at) || at < 0) {
        Log::Warning("Sequence position " + std::to_string(at) + " is not valid; using 0");
        at = 0;
    }
    child->parent_ = this;
    // After the children that start at the same time: joined tweens keep their order.
    auto pos = std::upper_bound(children_.begin(), children_.end(), at,
                                [](double t, const Child& c) { return t < c.start; });
    children_.insert(pos, Child{at, std::move(child)});
    duration_ = End();
    return true;
}

double SequenceNode::End() const {
    double end = 0;
    for (const auto& c : children_) end = std::max(end, c.start + c.node->TotalDuration());
    return end;
}

void SequenceNode::Start() {
    // A child's loops may have been changed after it was placed.
    for (auto& c : children_)
        if (c.node->Endless()) {
            Log::Error("An endless tween inside a sequence plays once");
            c.node->SetLoops(1, LoopType::Restart);
        }
    duration_ = End();
    cursor_ = kBeforeStart;
    pass_ = -1;
}

bool SequenceNode::Forward(std::int64_t pass) const {
    return !Reversed(pass);
}

void SequenceNode::Render(std::int64_t loop, double progress) {
    double local = progress >= 1   ? duration_
                   : progress <= 0 ? 0
                                   : ApplyEase(ease_, progress) * duration_;
    local = std::clamp(local, 0.0, duration_);
    if (loop != pass_) {
        // Finish the pass being played (its last calls run), then begin the new one.
        if (pass_ >= 0) Seek(Forward(pass_) ? duration_ : 0);
        // Each pass starts from where the one before ended, so passes can be skipped.
        std::int64_t next = std::max(pass_ + 1, loop - kMaxPassesPerStep);
        for (; next < loop && !stopped_; ++next) {
            BeginPass(next);
            Seek(Forward(next) ? duration_ : 0);
        }
        if (stopped_) return;
        BeginPass(loop);
        pass_ = loop;
    }
    if (!stopped_) Seek(local);
}

void SequenceNode::BeginPass(std::int64_t pass) {
    // A forward pass starts from a clean slate, so its calls run again; a backward
    // one starts where the forward pass ended.
    if (pass > 0 && Forward(pass)) Seek(kBeforeStart);
}

void SequenceNode::Seek(double local) {
    if (local >= cursor_) {
        for (std::size_t i = 0; i < children_.size() && !stopped_; ++i) {
            Child& c = children_[i];
            double t = local - c.start;
            if (t < -Time::kSlack) break;  // not reached yet, nor is any later child
            c.node->Goto(t);
        }
    } else {
        // Backwards, later children first, so earlier ones restore their values last.
        for (std::size_t i = children_.size(); i-- > 0 && !stopped_;)
            children_[i].node->Goto(local - children_[i].start);
    }
    cursor_ = local;
}

void SequenceNode::ShowStart() {
    Seek(kBeforeStart);
    pass_ = -1;
}

void SequenceNode::ShowEnd() {
    Seek(duration_);
}

int SequenceNode::KillNested(const Object* object) {
    int killed = 0;
    for (auto& c : children_) {
        if (c.node->Stopped()) continue;
        if (c.node->Targets(object)) {
            c.node->Kill(false);
            ++killed;
        } else {
            killed += c.node->KillNested(object);
        }
    }
    return killed;
}

void SequenceNode::Detach() {
    for (auto& c : children_) {
        c.node->parent_ = nullptr;
        c.node->Drop();
    }
}

void SequenceNode::Release() {
    TweenNode::Release();
    for (auto& c : children_) c.node->Release();
    Detach();
    children_.clear();
}

}  // namespace engine::detail
