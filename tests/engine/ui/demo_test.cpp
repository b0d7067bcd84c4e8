/*
 * Runs the demo scene as a player would: the fixture builds it into a headless app, the tests tap
 * buttons, the ball, the slider and the text field, and then read labels, colours and draw
 * commands back. The popup grows from scale 0, so tests that use its controls first wait until it
 * has its full size. Objects are found by path, so renaming one in the scene breaks the tests that
 * name it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestPrint.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/DrawList.h"
#include "engine/core/Time.h"
#include "engine/demo/DemoScene.h"
#include "engine/ui/DrawCollector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/world/ParticleEffect.h"

namespace engine {
namespace {

class DemoScene : public ::testing::Test {
protected:
    DemoScene() { BuildDemoScene(app.GetRuntime()); }
    Runtime& Rt() { return app.GetRuntime(); }
    SceneObject& Popup() { return *Rt().Find("Canvas/Popup"); }
    // The popup has finished growing at 0.5 s; the rest is margin.
    void WaitForThePopup() { app.Advance(0.6); }
    // Collects a new draw list at each call, so the count reflects the scene as it is now.
    int Count(DrawCommand::Kind kind) {
        DrawList list;
        CollectDrawList(Rt(), list);
        return int(std::count_if(list.Commands().begin(), list.Commands().end(),
                                 [&](const DrawCommand& c) { return c.kind == kind; }));
    }

    HeadlessApp app{0.01, 1080, 1920};
};

TEST_F(DemoScene, ThePopupGrowsInWithAnOvershoot) {
    EXPECT_EQ(Popup().LocalScale().x, 0);
    float peak = 0;
    // The condition does double duty: it records the largest scale at each check and ends the wait
    // at 0.5 s.
    app.AdvanceUntil(
        [&] {
            peak = std::max(peak, Popup().LocalScale().x);
            return Time::Reached(0.5);
        },
        1.0);
    EXPECT_GT(peak, 1.05f) << "back-out overshoots";
    app.Step();
    EXPECT_FLOAT_EQ(Popup().LocalScale().x, 1);
}

TEST_F(DemoScene, TheButtonCountsClicks) {
    // Still at scale 0 there is nothing to click.
    EXPECT_FALSE(ClickButton(app, "Canvas/Popup/ClickButton"));
    WaitForThePopup();
    for (int i = 0; i < 3; ++i) {
        UiActionResult r = ClickButton(app, "Canvas/Popup/ClickButton");
        // Stops at the first failed click with the helper's reason, before the count below can
        // mislead.
        ASSERT_TRUE(r) << r.message;
    }
    EXPECT_EQ(LabelText(Rt(), "Canvas/Popup/Clicks"), "Clicks: 3");
    EXPECT_FALSE(ClickButton(app, "Canvas/Popup/NoSuchButton"));
    EXPECT_FALSE(ClickButton(app, "Canvas/Popup/Clicks")) << "a label is no button";
}

TEST_F(DemoScene, TheTitleIsRichText) {
    EXPECT_EQ(LabelText(Rt(), "Canvas/Popup/Title"), "Demo popup");
    auto runs = LabelRuns(Rt(), "Canvas/Popup/Title");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TextRun{"Demo", Color::FromRgb(0x4C8BF5)}));
    EXPECT_EQ(runs[1].text, " popup");
    // A missing label gives a marker text that names the path, so a wrong path shows up in the
    // failure message.
    EXPECT_EQ(LabelText(Rt(), "Canvas/Nothing"), "<no label at Canvas/Nothing>");
}

TEST_F(DemoScene, TappingTheBallCountsAndThrowsConfetti) {
    WaitForThePopup();
    ASSERT_TRUE(TapWorld(app, kDemoBallPosition));
    EXPECT_EQ(LabelText(Rt(), "Canvas/WorldTaps"), "World taps: 1");
    EXPECT_TRUE(Rt().Find("Ball/Confetti")->GetComponent<ParticleEffect>()->IsPlaying());
    // A tap beside the ball, or one on the popup, is no world tap.
    ASSERT_TRUE(TapWorld(app, kDemoBallPosition + Vec2{2, 0}));
    TapScreen(app, RectTransform::Of(Popup()).ScreenRect().Center());
    EXPECT_EQ(LabelText(Rt(), "Canvas/WorldTaps"), "World taps: 1");
}

TEST_F(DemoScene, TheSliderAndTheNameField) {
    WaitForThePopup();
    Rect track = RectTransform::Of(*Rt().Find("Canvas/Popup/Slider")).ScreenRect();
    // Four fifths along the track, at mid height, gives 80. The rectangle is read after the wait,
    // when the popup has its full scale.
    TapScreen(app, {track.x + track.width * 0.8f, track.y + track.height / 2});
    EXPECT_EQ(LabelText(Rt(), "Canvas/Popup/SliderValue"), "Volume: 80");

    Rect field = RectTransform::Of(*Rt().Find("Canvas/Popup/NameField")).ScreenRect();
    TapScreen(app, field.Center());
    TextInput::QueueText("Ada");
    TextInput::QueueSubmit();
    app.Step();
    EXPECT_EQ(LabelText(Rt(), "Canvas/Popup/Greeting"), "Hello, Ada!");
    // The greeting is rich text too: its second run has a colour of its own.
    EXPECT_EQ(LabelRuns(Rt(), "Canvas/Popup/Greeting")[1].color, Color::FromRgb(0x2EAA4A));
}

TEST_F(DemoScene, EveryKindOfElementIsDrawn) {
    WaitForThePopup();
    // Sets off the confetti, so that its particles are in the draw list as well.
    ASSERT_TRUE(TapWorld(app, kDemoBallPosition));
    EXPECT_GE(Count(DrawCommand::Kind::Image), 8);  // background, ball, confetti, card...
    EXPECT_GE(Count(DrawCommand::Kind::Text), 6);
    EXPECT_EQ(Count(DrawCommand::Kind::Line), 1);
}

}  // namespace
}  // namespace engine
