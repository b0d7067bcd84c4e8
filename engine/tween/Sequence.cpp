/*
 * Builds a sequence's timeline by turning each chained call into an Insert on the shared
 * SequenceNode. Pauses and callbacks become EmptyNodes, so they are placed and refused by the same
 * rules as tweens.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceNode.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
detail::SequenceNode* AsSequence(const std::shared_ptr<detail::TweenNode>& node) {
    return static_cast<detail::SequenceNode*>(node.get());
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (!node_) return *this;
    auto* seq = AsSequence(node_);
    double at = seq->End();
    // Only an accepted tween moves the start that Join uses. Appending two tweens of 0.8 s puts
    // the second at 0.8, and a Join after it also starts at 0.8.
    if (seq->Insert(at, tween.Node())) seq->SetLastStart(at);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!node_) return *this;
    auto* seq = AsSequence(node_);
    seq->Insert(seq->LastStart(), tween.Node());
    return *this;
}

Sequence& Sequence::Insert(double seconds, const Tween& tween) {
    if (node_) AsSequence(node_)->Insert(seconds, tween.Node());
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // LastStart stays as it was, so a Join after a callback still lines up with the tween before
    // it.
    if (node_) InsertCallback(AsSequence(node_)->End(), std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> fn) {
    if (!node_) return *this;
    auto call = std::make_shared<detail::EmptyNode>(0);
    call->SetOnComplete(std::move(fn));
    AsSequence(node_)->Insert(seconds, std::move(call));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (!node_) return *this;
    auto* seq = AsSequence(node_);
    double at = seq->End();
    if (seq->Insert(at, std::make_shared<detail::EmptyNode>(seconds))) seq->SetLastStart(at);
    return *this;
}

Sequence NewSequence(Object* target) {
    return Sequence(
        detail::Launch(std::make_shared<detail::SequenceNode>(target), "Sequence").Node());
}

}  // namespace engine
