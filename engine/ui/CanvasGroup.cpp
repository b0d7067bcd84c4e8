/*
 * Holds a subtree's alpha and decides whether its controls may be used, with a count shared by all
 * groups to skip the parent walk.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.f, 1.f);
}

CanvasGroup::~CanvasGroup() {
    // A group destroyed while blocking gives its count back, or the shortcut would never apply
    // again.
    if (!interactable_) --blockingGroups_;
}

void CanvasGroup::SetInteractable(bool on) {
    // Setting false twice must count the group once.
    if (on == interactable_) return;
    interactable_ = on;
    blockingGroups_ += on ? -1 : 1;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    if (blockingGroups_ == 0) return true;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components()) {
            UiBehaviour* ui = c->AsUiBehaviour();
            // Disabled groups are counted too, so a nonzero count only means that the walk is
            // needed.
            if (ui && ui->Role() == kRole && ui->IsActiveAndEnabled() && !static_cast<const CanvasGroup*>(ui)->interactable_)
                return false;
        }
    return true;
}

}  // namespace engine
