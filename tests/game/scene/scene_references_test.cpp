#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "game/interface/PopupBase.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneTemplates.h"
#include "game/shell/SceneReferences.h"
#include "game/shell/StateManager.h"
#include "game/tutorial/TutorialManager.h"

using namespace game;

namespace {

TEST(SceneReferencesTest, AnEmptyReferenceIsNamedWithItsObjectAndComponent) {
    struct Holder : engine::Behaviour, HasSceneReferences {
        int* set = nullptr;
        int* unset = nullptr;
        void DeclareReferences(ReferenceList& list) const override {
            list.Add("set", set);
            list.Add("unset", unset);
        }
    };
    engine::HeadlessApp app;
    auto* root = app.GetRuntime().CreateObject("Root");
    auto* child = root->CreateChild("Panel");
    int value = 0;
    child->AddComponent<Holder>().set = &value;
    child->SetActive(false);  // inactive objects are checked too
    const auto missing = MissingReferences(*root);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("Panel: "), std::string::npos) << missing[0];
    EXPECT_NE(missing[0].find(".unset"), std::string::npos) << missing[0];
}

// The whole scene as built, screens inactive, before anything runs.
TEST(SceneReferencesTest, EveryReferenceTheSceneDeclaresIsSet) {
    engine::ScopedServices services;
    engine::HeadlessApp app;
    BuildGameScene(app.GetRuntime());
    const engine::SceneObject* root = app.GetRuntime().Find("Game");
    ASSERT_NE(root, nullptr);
    // The tutorial's many scene objects are among the checked ones.
    ASSERT_NE(root->GetComponentInChildren<TutorialManager>(true), nullptr);
    auto missing = MissingReferences(*root);
    // The registry's references to the parts of the game that do not exist yet.
    const std::vector<std::string> notBuilt = {};
    std::erase_if(missing, [&](const std::string& m) {
        return m.starts_with("Game/Main: Main.") &&
               std::find(notBuilt.begin(), notBuilt.end(), m.substr(16)) != notBuilt.end();
    });
    EXPECT_TRUE(missing.empty()) << missing.front();
    StateManager::curruntState = nullptr;
}

// Each template the scene makes objects from at run time, built alone: every reference
// it declares is set, and a popup template makes a popup of the type it is listed under.
TEST(SceneReferencesTest, EveryTemplateOfTheTableHasItsReferencesSet) {
    engine::ScopedServices services;
    engine::HeadlessApp app;
    auto* holder = app.GetRuntime().CreateObject("Templates");
    const auto templates = SceneTemplates();
    ASSERT_FALSE(templates.empty());
    for (const auto& t : templates) {
        engine::SceneObject* built = app.GetRuntime().Instantiate(t.build, holder);
        ASSERT_NE(built, nullptr) << t.name;
        const auto missing = MissingReferences(*built);
        EXPECT_TRUE(missing.empty()) << t.name << ": " << missing.front();
    }
    for (const auto& popup : PopupTemplates()) {
        engine::SceneObject* built = app.GetRuntime().Instantiate(popup.build, holder);
        const auto popups = built->GetComponentsInChildren<PopupBase>(true);
        ASSERT_FALSE(popups.empty()) << PopupTypeName(popup.popupType);
        for (const PopupBase* p : popups)
            EXPECT_EQ(p->PopupType(), popup.popupType) << PopupTypeName(popup.popupType);
    }
}

}  // namespace
