/*
 * Forwards the handles' calls to the shared node they point at. An empty handle ignores settings
 * and kills, and reports itself neither active nor complete.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (node_) node_->SetEase(ease);
    return This();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(double seconds) {
    if (node_) node_->SetDelay(seconds);
    return This();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopType type) {
    if (node_) node_->SetLoops(count, type);
    return This();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn) {
    if (node_) node_->SetOnComplete(std::move(fn));
    return This();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> fn) {
    if (node_) node_->SetOnUpdate(std::move(fn));
    return This();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (node_) node_->Kill(complete);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return node_ && node_->IsActive();
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    return node_ && node_->IsComplete();
}

Tween& Tween::KeepForReplay() {
    if (node_) node_->SetKept();
    return *this;
}

bool Tween::CanReplay(const Object* target) const {
    // Valid() is part of the test because Release drops a property tween's getter and setter,
    // after which it has nothing left to play.
    return node_ && node_->Kept() && !node_->Parent() && target && node_->Targets(target) &&
           !node_->TargetGone() && node_->Valid();
}

Tween& Tween::Replay() {
    TweenSystem::Current().Replay(node_);
    return *this;
}

// The member templates are defined in this source file, so other sources link against these two
// instantiations; a further handle type needs its own line here.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

WaitUntil WaitFor(const Tween& tween) {
    // The lambda holds its own reference to the node, so the wait outlives the handle.
    return Until([node = tween.Node()] { return !node || !node->IsActive(); });
}

}  // namespace engine
