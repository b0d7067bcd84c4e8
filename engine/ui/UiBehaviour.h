#pragma once
// Base of the UI components the frame walk and the layout look at, so they can sort a
// component into its role without a cast.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

enum class UiRole { None, Canvas, Group, Mask, Graphic, Raycaster, Layout, Fitter, LayoutElement };

class UiBehaviour : public Behaviour {
public:
    virtual UiRole Role() const { return UiRole::None; }
    UiBehaviour* AsUiBehaviour() final { return this; }
};

// The components of an object the UI looks at (its rectangles and UI behaviours), in
// their order, each told apart once: the layout and the frame walk look at every UI
// object every frame, and most of an object's components are none of these. The few
// an object has are kept in the summary itself, read with it in one look.
struct UiParts final : SceneObject::ComponentSummary {
    struct Part {
        Component* component;
        UiRole role;
        bool rect;  // a rectangle, not a UI behaviour
        UiBehaviour* ui() const { return rect ? nullptr : static_cast<UiBehaviour*>(component); }
    };
    std::span<const Part> Parts() const {
        return {count_ <= kKept ? kept_.data() : more_.data(), count_};
    }
    unsigned roles = 0;  // a bit for each role among the UI behaviours
    bool Has(UiRole role) const { return roles >> unsigned(role) & 1; }
    void Clear();
    void Add(const Part& part);

private:
    static constexpr std::size_t kKept = 3;
    std::uint32_t count_ = 0;
    std::array<Part, kKept> kept_{};
    std::vector<Part> more_;  // all of them, when there are more than kKept
};

const UiParts& RebuildUiParts(const SceneObject& object);

inline const UiParts& UiPartsOf(const SceneObject& object) {
    auto* summary = static_cast<const UiParts*>(object.Summary());
    if (summary && summary->stamp == object.ComponentsStamp()) return *summary;
    return RebuildUiParts(object);
}

// The component of class T on `object`, found by its role (T::kRole) instead of a cast:
// for the classes whose role is theirs alone (not Graphic, which several share).
template <class T>
T* UiComponentOn(const SceneObject& object) {
    const UiParts& found = UiPartsOf(object);
    if (!found.Has(T::kRole)) return nullptr;
    for (const UiParts::Part& p : found.Parts())
        if (!p.rect && p.role == T::kRole && !p.component->IsPendingDestroy())
            return static_cast<T*>(p.ui());
    return nullptr;
}

}  // namespace engine
