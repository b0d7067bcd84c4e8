#pragma once
// Base of the UI components the frame walk and the layout look at, so they can sort a
// component into its role without a cast.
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
// object every frame, and most of an object's components are none of these.
struct UiParts final : SceneObject::ComponentSummary {
    struct Part {
        Component* component;
        UiBehaviour* ui;  // null for a rectangle
        UiRole role;
    };
    std::vector<Part> parts;
    unsigned roles = 0;  // a bit for each role among the UI behaviours
    bool Has(UiRole role) const { return roles >> unsigned(role) & 1; }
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
    for (const UiParts::Part& p : found.parts)
        if (p.ui && p.role == T::kRole && !p.ui->IsPendingDestroy()) return static_cast<T*>(p.ui);
    return nullptr;
}

}  // namespace engine
