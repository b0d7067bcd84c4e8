#pragma once
// Owns and advances every running tween, once per frame after the routines and the
// delayed calls. Tweens created while it runs begin on the next frame; killing any
// tween at any time is safe; a tween whose target was destroyed is dropped silently.
// A getter, setter or callback that throws stops its top-level tween (the whole
// sequence it is part of) with an error in the log.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TweenSystem : public FrameSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    // The running runtime's system (created on first use). Kept at hand: every tween
    // made asks for it, and the runtime finds its systems by type.
    static TweenSystem& Current() {
        Runtime& runtime = Runtime::Current();
        if (!current_ || currentRuntime_ != &runtime) {
            current_ = &runtime.System<TweenSystem>();
            currentRuntime_ = &runtime;
        }
        return *current_;
    }

    void Tick(double deltaTime) override;
    void Add(std::shared_ptr<detail::TweenNode> node);
    // Plays a kept tween again from its start, as the same tween made now would play
    // (see Tween::Replay); refused with an error for one inside a sequence or inside its
    // own step.
    void Replay(const std::shared_ptr<detail::TweenNode>& node);
    // Kills, without completing, every tween that animates `target` (nested ones in
    // sequences too) and returns how many. Tweens of its components or children are
    // not touched: they have their own targets.
    int KillTweens(const Object* target);
    // Top-level tweens still running.
    std::size_t ActiveCount() const;

private:
    static inline TweenSystem* current_ = nullptr;
    static inline const Runtime* currentRuntime_ = nullptr;

    void Compact();
    void Unindex(detail::TweenNode& node);

    struct Listed {
        std::shared_ptr<detail::TweenNode> node;
        std::uint32_t listing;  // the node's turn this place is for
        bool Current() const { return listing == node->listing; }
    };
    std::vector<Listed> tweens_;
    // Kills look only at the tweens made for their target and at the sequences, which
    // may hold one: a busy scene has many tweens and kills every second.
    std::unordered_multimap<const Object*, detail::TweenNode*> byTarget_;
    std::vector<detail::TweenNode*> sequences_;
};

// Shorthand for TweenSystem::Current().KillTweens(target).
int KillTweens(const Object* target);

}  // namespace engine
