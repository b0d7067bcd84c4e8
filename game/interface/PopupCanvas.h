#pragma once
// The overlay the popups are drawn on: the dimming backdrop and the two parents, popups
// without backdrop and popups with it. Their drawing order is the template's.
#include "engine/core/Component.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class SceneObject;
}

namespace game {

class PopupCanvas : public engine::Behaviour, public HasSceneReferences {
public:
    engine::SceneObject* transparentBg = nullptr;
    engine::SceneObject* withoutTransparentBgParent = nullptr;
    engine::SceneObject* withTransparentBgParent = nullptr;

    void DeclareReferences(ReferenceList& list) const override {
        list.Add("transparentBg", transparentBg);
        list.Add("withoutTransparentBgParent", withoutTransparentBgParent);
        list.Add("withTransparentBgParent", withTransparentBgParent);
    }
};

}  // namespace game
