#pragma once
// Base of the UI components the frame walk and the layout look at, so they can sort a
// component into its role without a cast.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

enum class UiRole { None, Canvas, Group, Mask, Graphic, Raycaster, Layout, Fitter, LayoutElement };

class UiBehaviour : public Behaviour {
public:
    virtual UiRole Role() const { return UiRole::None; }
    UiBehaviour* AsUiBehaviour() final { return this; }
};

// The component of class T on `object`, found by its role (T::kRole) instead of a cast:
// for the classes whose role is theirs alone (not Graphic, which several share).
template <class T>
T* UiComponentOn(const SceneObject& object) {
    for (auto& c : object.Components()) {
        UiBehaviour* ui = c->AsUiBehaviour();
        if (ui && ui->Role() == T::kRole && !ui->IsPendingDestroy()) return static_cast<T*>(ui);
    }
    return nullptr;
}

}  // namespace engine
