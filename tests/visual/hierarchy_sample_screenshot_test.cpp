// The stand-alone sample chart drawn by the SDL backend under Xvfb with the software
// renderer, as the game opens it with --scene hierarchy-sample. Kept as
// hierarchy_sample.png in the test's working folder (build/tests) for a person to look
// at; the test checks that the frame holds every line and figure of the chart.
#include <gtest/gtest.h>

#include "XvfbDisplay.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/platform/ScopedServices.h"
#include "game/scene/HierarchySampleScene.h"

namespace {

using engine::DrawCommand;

TEST(HierarchySampleScreenshotTest, TheWholeSampleChartIsInTheFrame) {
    std::string error;
    ASSERT_FALSE(test::XvfbDisplay::Get(&error).empty()) << error;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::ScopedServices services;
    engine::SdlOptions options;
    options.softwareRenderer = true;
    auto opened = engine::SdlApp::Open(options);
    ASSERT_TRUE(opened.app) << opened.error;
    engine::SdlApp& app = *opened.app;
    game::BuildHierarchySampleScene(app.GetRuntime());
    for (int i = 0; i < 3; ++i) app.Step(1.0 / 60);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("hierarchy_sample.png"));

    const engine::Rect screen{0, 0, float(options.width), float(options.height)};
    int lines = 0, names = 0;
    for (const auto& c : app.LastDrawList().Commands()) {
        if (c.kind == DrawCommand::Kind::Line) {
            ++lines;
            for (auto p : c.points) EXPECT_TRUE(screen.Contains(p)) << p.x << "," << p.y;
        } else if (c.kind == DrawCommand::Kind::Text && !c.runs.empty() &&
                   (c.runs[0].text.find("Teacher") != std::string::npos ||
                    c.runs[0].text.find("Principal") != std::string::npos)) {
            ++names;
            EXPECT_TRUE(screen.Contains(c.rect.Min()) && screen.Contains(c.rect.Max())) << c.runs[0].text;
        }
    }
    EXPECT_EQ(lines, 69);
    EXPECT_GE(names, 40);  // the principal and the posts with "Teacher" in their names
    app.Present();
}

}  // namespace
