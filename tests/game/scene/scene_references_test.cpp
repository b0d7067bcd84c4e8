#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "game/scene/GameScene.h"
#include "game/shell/SceneReferences.h"
#include "game/shell/StateManager.h"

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
    auto missing = MissingReferences(*root);
    // The registry's references to the parts of the game that do not exist yet.
    const std::vector<std::string> notBuilt = {"cameraController", "popupManager", "topHUD",
                                               "bottomHUD"};
    std::erase_if(missing, [&](const std::string& m) {
        return m.starts_with("Game/Main: Main.") &&
               std::find(notBuilt.begin(), notBuilt.end(), m.substr(16)) != notBuilt.end();
    });
    EXPECT_TRUE(missing.empty()) << missing.front();
    StateManager::curruntState = nullptr;
}

}  // namespace
