#pragma once
// A tween of one value reached through a getter and a setter: the start value is read
// when the tween starts (after its delay), then every step sets Lerp(from, to, eased t).
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

template <class T>
class PropertyNode final : public TweenNode {
public:
    PropertyNode(Object* target, double duration, std::function<T()> get,
                 std::function<void(T)> set, T to)
        : TweenNode(target, duration, Ease::OutQuad),
          get_(std::move(get)),
          set_(std::move(set)),
          from_(to),
          to_(to) {}

    bool Valid() const override { return get_ && set_; }
    void SetEnd(T to) { to_ = to; }
    void Release() override {
        TweenNode::Release();
        get_ = nullptr;
        set_ = nullptr;
    }

protected:
    void Start() override { from_ = get_(); }
    void Render(std::int64_t, double progress) override {
        // The ends are set exactly: a + (b - a) * 1 need not be b in floats.
        if (progress >= 1) {
            set_(to_);
        } else if (progress <= 0) {
            set_(from_);
        } else {
            set_(Lerp(from_, to_, float(ApplyEase(ease_, progress))));
        }
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_;
    T to_;
};

}  // namespace engine::detail
