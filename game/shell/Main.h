/*
 * One macro list declares the fields, reports them as scene references and, in Finder, drives the
 * copying, so a new reference is added in one place. Awake fills the registry.
 */
#pragma once
// The scene's first component: hands its references to the registry when created.
#include "engine/core/Component.h"
#include "game/shell/Finder.h"
#include "game/shell/SceneReferences.h"
#include "game/shell/SharedState.h"

namespace game {

class Main : public engine::Behaviour, public HasSceneReferences {
public:
#define GAME_REGISTRY_FIELD(Type, name) Type* name = nullptr;
    GAME_REGISTRY_REFERENCES(GAME_REGISTRY_FIELD)
#undef GAME_REGISTRY_FIELD

    void DeclareReferences(ReferenceList& list) const override {
#define GAME_REGISTRY_DECLARE(Type, name) list.Add(#name, name);
        GAME_REGISTRY_REFERENCES(GAME_REGISTRY_DECLARE)
#undef GAME_REGISTRY_DECLARE
    }

protected:
    void Awake() override { Finder::Init(*this); }
    void OnDestroy() override {
        // A registry refilled by another Main no longer matches, so its scene's flags are left
        // alone.
        if (Finder::Release(*this)) ResetSharedState();
    }
};

}  // namespace game
