// The popup manager on the real scene: popups stack and count, the backdrop follows the
// popups that ask for it, and the school takes no input while any popup is open.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameplayScene.h"
#include "game/interface/PopupAsset.h"
#include "game/interface/PopupCanvas.h"
#include "game/interface/PopupManager.h"
#include "game/interface/TestPopup.h"
#include "game/shell/GameplayScreenHandler.h"

using namespace game;

namespace {

using test::TestPopup;
using test::TestPopupTemplate;

// Every test gets a scene of its own. The member is built before SetUp runs, so Finder already
// points into that scene when the manager and its canvas are fetched. A scene that did not get
// through its start stops the test in SetUp, before a null pointer could be followed.
class PopupManagerTest : public ::testing::Test {
protected:
    test::GameplayScene scene;
    PopupManager* manager = nullptr;
    PopupCanvas* canvas = nullptr;

    void SetUp() override {
        ASSERT_TRUE(scene.reached);
        manager = Finder::popupManager;
        ASSERT_NE(manager, nullptr);
        canvas = manager->popupCanvas;
        // A type can be opened only once it has a template. These two are ready for every test; a
        // test that needs another type adds its template itself.
        for (auto type : {PopupType::settings, PopupType::consent}) test::AddTestPopupTemplate(type);
    }
    bool CanInteract() const { return Finder::gameplayScreenHandler->canPlayerInteract; }
    bool CanvasShown() const { return canvas->Owner().ActiveSelf(); }
    bool BackdropShown() const { return canvas->transparentBg->ActiveSelf(); }
    // Null comes back in two cases: the manager opened nothing, or it opened a popup that is no
    // TestPopup. Tests check the result before they use it.
    TestPopup* Show(PopupType type, bool backdrop) {
        auto* p = manager->ShowPopup(type, backdrop);
        return p ? dynamic_cast<TestPopup*>(p) : nullptr;
    }
};

// Opens one popup with a backdrop and one without, then closes them in both orders. The count runs
// 1, 2, 1, 2, 1, 0, and input stays off at every value above 0.
TEST_F(PopupManagerTest, PopupsStackCountAndKeepTheSchoolStillUntilTheLastCloses) {
    EXPECT_FALSE(CanvasShown());
    EXPECT_TRUE(CanInteract());
    EXPECT_EQ(PopupManager::PupupCount, 0);

    TestPopup* withBg = Show(PopupType::settings, true);
    ASSERT_NE(withBg, nullptr);
    EXPECT_EQ(PopupManager::GetPopupCount(), 1);
    EXPECT_TRUE(CanvasShown());
    EXPECT_TRUE(BackdropShown());
    EXPECT_FALSE(CanInteract());
    EXPECT_EQ(withBg->Owner().Parent(), canvas->withTransparentBgParent);
    EXPECT_TRUE(withBg->showTransparentBg);

    TestPopup* plain = Show(PopupType::consent, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(PopupManager::PupupCount, 2);
    EXPECT_EQ(plain->Owner().Parent(), canvas->withoutTransparentBgParent);
    ASSERT_EQ(manager->popupsOpened.size(), 2u);
    EXPECT_EQ(manager->popupsOpened[0].Get(), withBg);  // oldest first
    EXPECT_EQ(manager->popupsOpened[1].Get(), plain);

    // The backdrop stays while the popup that asked for it is open.
    plain->Close();
    EXPECT_EQ(PopupManager::PupupCount, 1);
    EXPECT_TRUE(BackdropShown());
    EXPECT_FALSE(CanInteract());
    // Opened again so that this time the popup with the backdrop closes first. That separates the
    // two rules: the canvas stays for any open popup, the backdrop only for one that asked for it.
    plain = Show(PopupType::consent, false);
    withBg->Close();
    EXPECT_EQ(PopupManager::PupupCount, 1);
    EXPECT_TRUE(CanvasShown());
    EXPECT_FALSE(BackdropShown());
    EXPECT_FALSE(CanInteract());

    // The last close gives the school back in the same call.
    plain->Close();
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_FALSE(CanvasShown());
    EXPECT_TRUE(CanInteract());
    // Count, canvas and input are checked right after Close, but the list of open popups only
    // after a frame has run. Code that needs the number of open popups at once should therefore go
    // by the count and not by the size of the list.
    scene.app.Step();
    EXPECT_TRUE(manager->popupsOpened.empty());
}

TEST_F(PopupManagerTest, ThePopupsOfAGroupAreDrawnNewestOnTop) {
    TestPopup* first = Show(PopupType::settings, true);
    TestPopup* second = Show(PopupType::consent, true);
    ASSERT_TRUE(first && second);
    // Siblings are drawn in the order of their index, so the higher index ends up on top.
    EXPECT_LT(first->Owner().SiblingIndex(), second->Owner().SiblingIndex());
    // The backdrop lies between the two groups.
    EXPECT_LT(canvas->withoutTransparentBgParent->SiblingIndex(), canvas->transparentBg->SiblingIndex());
    EXPECT_LT(canvas->transparentBg->SiblingIndex(), canvas->withTransparentBgParent->SiblingIndex());
}

TEST_F(PopupManagerTest, ReopeningAnOpenTypeReturnsItUnchanged) {
    TestPopup* popup = Show(PopupType::settings, false);
    ASSERT_NE(popup, nullptr);
    // Stops partway through the growing in. Should reopening start the animation again, the scale
    // would drop back to 0 and the exact comparison below would fail.
    scene.app.Advance(0.2);
    const float scale = popup->Owner().LocalScale().x;
    EXPECT_GT(scale, 0.f);
    EXPECT_LT(scale, 1.2f);

    // The second request asks for a backdrop, the first did not. The first one's choice stands:
    // same object, same parent, no backdrop, and the count stays at 1.
    EXPECT_EQ(Show(PopupType::settings, true), popup);
    EXPECT_EQ(PopupManager::PupupCount, 1);
    EXPECT_FALSE(popup->showTransparentBg);
    EXPECT_FALSE(BackdropShown());
    EXPECT_EQ(popup->Owner().Parent(), canvas->withoutTransparentBgParent);
    EXPECT_EQ(popup->Owner().LocalScale().x, scale);
    EXPECT_EQ(canvas->withoutTransparentBgParent->ChildCount(), 1u);
}

TEST_F(PopupManagerTest, APopupGrowsInFromNothingWithAnOvershoot) {
    TestPopup* popup = Show(PopupType::settings, true);
    ASSERT_NE(popup, nullptr);
    // Read before any frame has run, so this is the scale the popup opens with.
    EXPECT_EQ(popup->Owner().LocalScale().x, 0.f);
    float largest = 0;
    // The peak lies somewhere between the start and the end, so the scale is sampled after each
    // frame. The 50 frames must also be enough for the animation to finish, since the last check
    // wants a scale of 1.
    for (int i = 0; i < 50; ++i) {
        scene.app.Step();
        largest = std::max(largest, popup->Owner().LocalScale().x);
    }
    EXPECT_GT(largest, 1.01f);  // back ease-out passes 1 on the way
    EXPECT_FLOAT_EQ(popup->Owner().LocalScale().x, 1.f);
}

TEST_F(PopupManagerTest, TheLaterOfTwoTemplatesOfATypeIsUsed) {
    // Both entries have the same type and differ in name only. The opened popup carries its
    // template's name, which tells which entry was taken.
    manager->popupAsset->popups.push_back({PopupType::MapQnAPopup, TestPopupTemplate(PopupType::MapQnAPopup, "First")});
    manager->popupAsset->popups.push_back({PopupType::MapQnAPopup, TestPopupTemplate(PopupType::MapQnAPopup, "Second")});
    TestPopup* popup = Show(PopupType::MapQnAPopup, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Owner().Name(), "Second");
}

TEST_F(PopupManagerTest, ATypeWithoutATemplateOpensNothingAndSaysSo) {
    Show(PopupType::settings, true);
    // PopupType::Settings and PopupType::settings are different values, and only the second has a
    // template here. The manager is called directly because Show would also give null for a popup
    // of another class. The popup opened before shows that a failed request leaves the count at 1.
    EXPECT_EQ(manager->ShowPopup(PopupType::Settings, true), nullptr);
    EXPECT_EQ(PopupManager::PupupCount, 1);
    EXPECT_TRUE(scene.log.Contains("No popup template of type Settings"));
}

TEST_F(PopupManagerTest, HidingAPopupThatIsNotOpenOnlyRefreshes) {
    TestPopup* popup = Show(PopupType::settings, true);
    popup->Close();
    // Close has already brought the count from 1 to 0. A second hide must not take it to -1, and
    // input must stay on.
    manager->HidePopup(popup);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_TRUE(CanInteract());
}

// Wider than 0.6 (width over height) the popups scale with the screen's height; at 0.6
// and below they keep the template's scaling.
TEST(PopupCanvasScalingTest, OnlyScreensWiderThanTheRatioMatchHeight) {
    // 1080 x 1920 is 0.5625 and 600 x 1000 exactly 0.6, so both keep 0; 1200 x 1920 is 0.625 and
    // 1536 x 2048 is 0.75, so both get 1.
    struct Case {
        int width, height;
        float match;
    } cases[] = {{1080, 1920, 0}, {600, 1000, 0}, {1200, 1920, 1}, {1536, 2048, 1}};
    for (const Case& c : cases) {
        test::GameplayScene scene(c.width, c.height);
        auto* scaler = Finder::popupManager->popupCanvas->Owner().GetComponent<engine::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width << " x " << c.height;
    }
}

}  // namespace
