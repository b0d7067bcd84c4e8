/*
 * Works out where a vertical stack puts its children and hands the results out one child at a
 * time. PlaceOf is the entry for RectTransform, a friend; it reruns ComputePlacements only when
 * the frame or the layout change count differs from the stamps of the last run. The setters store
 * their value through Relayout, which also marks the layout dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A disabled LayoutElement counts as absent, so its ignore flag has no effect. Only the child's
// own active flag is read, not its parents'.
bool InStack(const SceneObject& child) {
    if (!child.ActiveSelf() || child.IsPendingDestroy()) return false;
    auto* le = UiComponentOn<LayoutElement>(child);
    return !(le && le->Enabled() && le->IgnoreLayout());
}

// Where a block of `size` starts inside `space` for an alignment step of 0, 0.5 or 1.
float Align(float space, float size, float step) {
    // Negative when the block is too big: 140 in a space of 100 at step 0.5 gives -20, an equal
    // overhang on both sides.
    return (space - size) * step;
}

template <class T>
void Relayout(T& field, T value) {
    field = value;
    RectTransform::MarkLayoutDirty();
}
}  // namespace

void LayoutElement::SetIgnoreLayout(bool on) {
    Relayout(ignoreLayout_, on);
}

void LayoutElement::SetPreferredHeight(float h) {
    Relayout(preferredHeight_, h);
}

void VerticalLayoutGroup::SetPadding(Padding padding) {
    Relayout(padding_, padding);
}

void VerticalLayoutGroup::SetPaddingTop(float top) {
    Relayout(padding_.top, top);
}

void VerticalLayoutGroup::SetSpacing(float spacing) {
    Relayout(spacing_, spacing);
}

void VerticalLayoutGroup::SetChildAlignment(ChildAlignment alignment) {
    Relayout(alignment_, alignment);
}

void VerticalLayoutGroup::SetControlChildWidth(bool on) {
    Relayout(controlWidth_, on);
}

void VerticalLayoutGroup::SetControlChildHeight(bool on) {
    Relayout(controlHeight_, on);
}

std::vector<RectTransform*> VerticalLayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : Owner().Children())
        if (InStack(*child))
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

// Falls back to the child's own size when heights are not controlled, or when it has no enabled
// LayoutElement with a preferred height. A preferred height of 0 is a real value; only negative
// ones mean none.
float VerticalLayoutGroup::ChildHeight(RectTransform& child) const {
    if (controlHeight_)
        if (auto* le = UiComponentOn<LayoutElement>(child.Owner());
            le && le->Enabled() && le->PreferredHeight() >= 0)
            return le->PreferredHeight();
    return child.SizeDelta().y;
}

float VerticalLayoutGroup::PreferredHeight() const {
    return PreferredHeightOf(LayoutChildren());
}

float VerticalLayoutGroup::PreferredHeightOf(const std::vector<RectTransform*>& children) const {
    float total = padding_.top + padding_.bottom;
    for (RectTransform* rt : children) total += ChildHeight(*rt);
    // Spacing goes between children only: three of height 20 with spacing 5 and padding 10 above
    // and below make 20 + 60 + 10 = 90. The check also keeps size() - 1 from wrapping when there
    // are none.
    if (children.size() > 1) total += spacing_ * float(children.size() - 1);
    return total;
}

void VerticalLayoutGroup::ComputePlacements() {
    placements_.clear();
    nextPlacement_ = 0;
    Rect box = RectTransform::Of(Owner()).LocalRect();
    float innerWidth = box.width - padding_.left - padding_.right;
    float innerHeight = box.height - padding_.top - padding_.bottom;
    // Relies on ChildAlignment being listed row by row, three to a row: MiddleRight is 5, so 5 % 3
    // = 2 gives an hStep of 1 and 5 / 3 = 1 gives a vStep of 0.5. Reordering the enum breaks this.
    int index = int(alignment_);
    float hStep = float(index % 3) * 0.5f;
    float vStep = float(index / 3) * 0.5f;
    const std::vector<RectTransform*> children = LayoutChildren();
    float stack = PreferredHeightOf(children) - padding_.top - padding_.bottom;
    // y points up, so the stack starts at the top inner edge and each child lowers it. A box from
    // 0 to 100 with padding 10 at both ends and a stack of 40, centred, starts at 100 - 10 - 20 =
    // 70.
    float y = box.y + box.height - padding_.top - Align(innerHeight, stack, vStep);
    for (RectTransform* rt : children) {
        Vec2 size{controlWidth_ ? innerWidth : rt->SizeDelta().x, ChildHeight(*rt)};
        float x = box.x + padding_.left + Align(innerWidth, size.x, hStep);
        placements_.push_back({rt, {x, y}, size});
        y -= size.y + spacing_;
    }
    // Stamped at the end, so changes counted while computing do not make this result look stale.
    stampFrame_ = Time::frameCount;
    stampChanges_ = RectTransform::LayoutChanges();
}

// The result points into placements_ and is valid only until the next ComputePlacements.
const VerticalLayoutGroup::Placement* VerticalLayoutGroup::PlaceOf(const RectTransform& child) {
    if (stampFrame_ != Time::frameCount || stampChanges_ != RectTransform::LayoutChanges())
        ComputePlacements();
    // The layout asks for the children in their order: the search starts after the last
    // one found and wraps round.
    const std::size_t n = placements_.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Asking in order finds each child at the first try instead of scanning the list.
        // nextPlacement_ may equal n, which the remainder wraps to 0; with n at 0 the loop body
        // never runs.
        std::size_t i = (nextPlacement_ + k) % n;
        if (placements_[i].child == &child) {
            nextPlacement_ = i + 1;
            return &placements_[i];
        }
    }
    return nullptr;
}

void ContentSizeFitter::SetFitVertical(bool on) {
    Relayout(fitVertical_, on);
}

}  // namespace engine
