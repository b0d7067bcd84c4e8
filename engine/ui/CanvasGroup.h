#pragma once
// Settings over a whole subtree: its alpha multiplies every colour below, and it can
// make the controls below unpressable or let touches pass through to what is behind.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class SceneObject;

class CanvasGroup : public UiBehaviour {
public:
    static constexpr UiRole kRole = UiRole::Group;
    UiRole Role() const override { return kRole; }

    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;
    ~CanvasGroup() override;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    // False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    // Groups anywhere that are set not interactable: while there are none, no walk up
    // the parents can find one, and every button asks every frame.
    static inline int blockingGroups_ = 0;

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
