/*
 * Checks two components that fit the interface to the screen: one sets the canvas scaler's match
 * from the screen's proportions, the other shifts an element out of a cut-out. Each test makes a
 * headless app of a given size, builds a canvas, adds the component and runs one frame, after
 * which the result is read. The safe area has to be set before that frame. Screen is shared by all
 * tests, so the notch fixture puts its size back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/NotchDisplayAdjustment.h"

using namespace game;

namespace {

TEST(ScreenFittingTest, WideScreensScaleByHeightAndNarrowOnesKeepTheAuthoredMatch) {
    struct Case {
        int width, height;
        float match;
    };
    const Case cases[] = {
        {1080, 1920, 0.25f},  // 0.5625, a phone
        {1200, 2000, 0.25f},  // exactly 0.6
        {1206, 2000, 1.0f},   // just above
        {1536, 2048, 1.0f},   // 0.75, a tablet
    };
    for (const auto& c : cases) {
        engine::HeadlessApp app(0.01, c.width, c.height);
        // The authored match of 0.25 is neither 0 nor 1, so a value left alone can be told from
        // one that was set.
        engine::Canvas& canvas = engine::CreateCanvas(app.GetRuntime(), "Canvas", nullptr, 0.25f);
        canvas.Owner().AddComponent<CanvasHandler>();
        app.Step();
        EXPECT_EQ(canvas.Owner().GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight(), c.match)
            << c.width << " x " << c.height;
    }
}

class NotchTest : public ::testing::Test {
protected:
    // A top bar anchored at the canvas's top edge, authored 30 units below it.
    engine::RectTransform& TopBar(engine::HeadlessApp& app) {
        engine::Canvas& canvas = engine::CreateCanvas(app.GetRuntime(), "Canvas");
        engine::SceneObject& bar = engine::CreateUiObject(canvas.Owner(), "TopBar");
        auto& rect = engine::RectTransform::Of(bar);
        rect.Place({0.5f, 1}, {1080, 200}, {12, -30}, {0.5f, 1});
        bar.AddComponent<NotchDisplayAdjustment>();
        return rect;
    }
    void TearDown() override { engine::Screen::SetSize(1080, 1920); }
};

TEST_F(NotchTest, ACutOutMovesTheElementDownByWhatTheSafeAreaLeavesOut) {
    engine::HeadlessApp app(0.01, 1080, 2400);
    engine::Screen::safeArea = {0, 0, 1080, 2300};
    auto& rect = TopBar(app);
    app.Step();
    // The safe area covers 2300 of 2400 pixels, and at a width of 1080 a pixel is one unit. The
    // result is -100 and not -130: the cut-out is not added to the authored -30. The sideways
    // offset of 12 stays.
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{12, -100}));
    EXPECT_EQ(rect.Owner().GetComponent<NotchDisplayAdjustment>()->originalAnchoredPos,
              (engine::Vec2{12, -30}));
}

TEST_F(NotchTest, OnAScreenOfAnotherScaleTheCutOutIsTurnedIntoCanvasUnits) {
    // 1440 wide: 4/3 pixels per reference unit, so 120 pixels are 90 units.
    engine::HeadlessApp app(0.01, 1440, 3200);
    engine::Screen::safeArea = {0, 0, 1440, 3080};
    auto& rect = TopBar(app);
    app.Step();
    // Compared with a tolerance because the factor 4/3 has no exact binary form.
    EXPECT_NEAR(rect.AnchoredPosition().y, -90, 1e-3);
}

TEST_F(NotchTest, WithoutACutOutTheElementStaysWhereItWasAuthored) {
    engine::HeadlessApp app(0.01, 1080, 1920);
    auto& rect = TopBar(app);
    app.Step();
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{12, -30}));
}

}  // namespace
