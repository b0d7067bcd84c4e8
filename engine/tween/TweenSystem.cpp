#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenNode.h"

namespace engine {

namespace {
void Advance(detail::TweenNode& node) {
    // A failing getter, setter or callback stops its own tween; the others go on.
    try {
        node.Goto(node.elapsed);
    } catch (const std::exception& e) {
        const Object* target = node.Target();
        Log::Error("Tween" + (target ? " of " + TypeName(*target) : std::string()) +
                   " failed and was stopped: " + e.what());
        node.Drop();
    } catch (...) {
        Log::Error("Tween failed and was stopped");
        node.Drop();
    }
}
}  // namespace

TweenSystem::~TweenSystem() {
    if (current_ == this) {
        current_ = nullptr;
        currentRuntime_ = nullptr;
    }
    for (auto& [node, listing] : tweens_) {
        node->Drop();
        node->Release();
    }
}

void TweenSystem::Add(std::shared_ptr<detail::TweenNode> node) {
    node->createdFrame = Time::frameCount;
    // A replayed tween may still have its key from its last play.
    if (!node->indexedTarget && (node->indexedTarget = node->Target()))
        byTarget_.emplace(node->indexedTarget, node.get());
    if (node->HoldsTweens()) sequences_.push_back(node.get());
    const std::uint32_t listing = ++node->listing;
    tweens_.push_back({std::move(node), listing});
}

void TweenSystem::Replay(const std::shared_ptr<detail::TweenNode>& node) {
    if (!node) return;
    if (node->Parent() || node->HoldsTweens()) {
        Log::Error("Only a tween of its own, not a sequence or a part of one, can be replayed");
        return;
    }
    if (node->Updating()) {
        Log::Error("A tween cannot be replayed from its own step");
        return;
    }
    // A running one ends as a kill would end it.
    node->Kill(false);
    node->ResetForReplay();
    if (!node->Target() || !node->Valid()) {
        Log::Error("A tween whose target or accessors are gone cannot be replayed");
        node->Drop();
        return;
    }
    Add(node);
}

void TweenSystem::Unindex(detail::TweenNode& node) {
    if (node.indexedTarget) {
        auto [first, last] = byTarget_.equal_range(node.indexedTarget);
        for (auto it = first; it != last; ++it)
            if (it->second == &node) {
                byTarget_.erase(it);
                break;
            }
        node.indexedTarget = nullptr;
    }
    if (node.HoldsTweens()) std::erase(sequences_, &node);
}

void TweenSystem::Tick(double deltaTime) {
    // Only the tweens that exist now; the list may grow under us.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Listed& listed = tweens_[i];
        detail::TweenNode* node = listed.node.get();
        if (!listed.Current() || node->Stopped() || node->Parent()) continue;
        // A tween made earlier in this frame starts at its time zero: its time is
        // the game time since the frame it was made in.
        if (node->createdFrame != Time::frameCount) node->elapsed += deltaTime;
        node->advanced = true;
        Advance(*node);
    }
    Compact();
}

void TweenSystem::Compact() {
    std::erase_if(tweens_, [this](const Listed& listed) {
        detail::TweenNode& node = *listed.node;
        if (!listed.Current()) return true;  // replayed: listed again further on
        if (node.Parent()) {
            Unindex(node);
            return true;  // its sequence owns it now
        }
        if (!node.Stopped()) return false;
        Unindex(node);
        if (!node.Kept()) node.Release();
        return true;
    });
}

int TweenSystem::KillTweens(const Object* target) {
    if (!target) return 0;
    int killed = 0;
    // A kill runs no callback, so the order of the kills does not matter.
    // The killed leave the index at once: a target popped many times in one frame
    // would otherwise pile up its dead tweens until the next step.
    auto [first, last] = byTarget_.equal_range(target);
    for (auto it = first; it != last;) {
        detail::TweenNode* node = it->second;
        if (node->Stopped() || node->Parent() || !node->Targets(target)) {
            ++it;
            continue;
        }
        node->Kill(false);
        ++killed;
        // A kept tween keeps its key for its next play: one key, never a pile.
        if (node->Kept()) {
            ++it;
            continue;
        }
        node->indexedTarget = nullptr;
        it = byTarget_.erase(it);
    }
    for (detail::TweenNode* node : sequences_)
        if (!node->Stopped() && !node->Parent()) killed += node->KillNested(target);
    return killed;
}

std::size_t TweenSystem::ActiveCount() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const Listed& listed) {
        return listed.Current() && !listed.node->Parent() && listed.node->IsActive();
    }));
}

int KillTweens(const Object* target) {
    return TweenSystem::Current().KillTweens(target);
}

}  // namespace engine
