#pragma once
// Stacks the active children of its object from the top down, in sibling order, with
// padding around and spacing between; optionally stretches them to the inner width.
// A ContentSizeFitter on the same object makes the object as tall as its stack
// (the content of a scrolling list).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Per-child layout settings: left out of the stack, or a preferred size.
class LayoutElement : public UiBehaviour {
public:
    static constexpr UiRole kRole = UiRole::LayoutElement;
    UiRole Role() const override { return kRole; }
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on);
    float PreferredHeight() const { return preferredHeight_; }  // below 0: none
    void SetPreferredHeight(float h);

private:
    bool ignoreLayout_ = false;
    float preferredHeight_ = -1;
};

class VerticalLayoutGroup : public UiBehaviour {
public:
    static constexpr UiRole kRole = UiRole::Layout;
    UiRole Role() const override { return kRole; }
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding padding);
    void SetPaddingTop(float top);
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    ChildAlignment Alignment() const { return alignment_; }
    void SetChildAlignment(ChildAlignment alignment);
    bool ControlChildWidth() const { return controlWidth_; }
    void SetControlChildWidth(bool on);
    // Heights come from each child's LayoutElement preferred height where it has one.
    bool ControlChildHeight() const { return controlHeight_; }
    void SetControlChildHeight(bool on);

    // Padding, children and spacing, top to bottom.
    float PreferredHeight() const;
    // The children it places, in order.
    std::vector<RectTransform*> LayoutChildren() const;

private:
    friend class RectTransform;
    struct Placement {
        RectTransform* child;
        Vec2 topLeft;
        Vec2 size;
    };
    // The child's place in the stack (in the group's local units), or null when it is
    // not stacked.
    const Placement* PlaceOf(const RectTransform& child);
    float ChildHeight(RectTransform& child) const;
    float PreferredHeightOf(const std::vector<RectTransform*>& children) const;
    void ComputePlacements();

    Padding padding_;
    float spacing_ = 0;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    std::vector<Placement> placements_;
    std::size_t nextPlacement_ = 0;  // where the next child's search starts
    std::int64_t stampFrame_ = -1;
    std::uint64_t stampChanges_ = 0;
};

// Sizes its object's height to the preferred height of the layout group on it.
class ContentSizeFitter : public UiBehaviour {
public:
    static constexpr UiRole kRole = UiRole::Fitter;
    UiRole Role() const override { return kRole; }
    bool FitVertical() const { return fitVertical_; }
    void SetFitVertical(bool on);

private:
    bool fitVertical_ = true;
};

}  // namespace engine
