#pragma once
// A timeline of tweens and calls placed at fixed times. Its own time (eased, looped)
// is handed down to each child; children are kept in order of their start time so a
// later tween reads its start value after the earlier ones have set theirs.
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(Object* target) : TweenNode(target, 0, Ease::Linear) {}
    ~SequenceNode() override;

    // Places `child` to start `at` seconds into the sequence. Refused (logged) once the
    // sequence has begun, for a tween already running or placed, and for endless ones.
    bool Insert(double at, std::shared_ptr<TweenNode> child);
    // Where Append puts the next child: the end of everything placed so far.
    double End() const;
    // Where Join puts the next child: the start of the last tween appended or joined.
    double LastStart() const { return lastStart_; }
    void SetLastStart(double at) { lastStart_ = at; }

    void Release() override;
    int KillNested(const Object* object) override;
    bool HoldsTweens() const override { return true; }

protected:
    void Start() override;
    void Render(std::int64_t loop, double progress) override;
    void ShowStart() override;
    void ShowEnd() override;

private:
    struct Child {
        double start;
        std::shared_ptr<TweenNode> node;
    };
    bool Forward(std::int64_t pass) const;
    void BeginPass(std::int64_t pass);
    void Seek(double local);
    void Detach();

    std::vector<Child> children_;
    double lastStart_ = 0;
    double cursor_ = -std::numeric_limits<double>::infinity();  // own time last shown
    std::int64_t pass_ = -1;  // the loop being played; -1 before the first
};

}  // namespace engine::detail
