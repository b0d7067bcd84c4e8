// An alert over the gameplay screen, drawn by the SDL backend with the software renderer
// under Xvfb from the real scene. Kept as alert_screenshot.png in the test's working
// folder (build/tests) for a person to look at; the test checks the backdrop dims the
// school, the card is white, its title bar is the accent colour and its title white.
#include <gtest/gtest.h>

#include "PngImage.h"
#include "GameWindow.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Time.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/MessagePopup.h"
#include "game/interface/PopupManager.h"
#include "game/scene/GameScene.h"
#include "game/shell/Finder.h"
#include "game/shell/flow/GameState.h"
#include "game/shell/StateManager.h"

namespace {

using test::Rgba;

// The screen point of a rectangle's fraction (0..1 from the lower left).
engine::Vec2 At(engine::Rect r, float u, float v) { return {r.x + r.width * u, r.y + r.height * v}; }

TEST(AlertScreenshotTest, AnAlertOverTheSchoolIsACentredWhiteCardWithAnAccentTitleBar) {
    engine::ScopedServices services;
    std::string error;
    auto opened = test::OpenGameAtGameplay(error);
    ASSERT_TRUE(opened) << error;
    engine::SdlApp& app = *opened;
    app.Step(1.0 / 60);

    game::PopupBase* popup =
        game::Finder::popupManager->ShowPopup(game::PopupType::message, true);
    ASSERT_NE(popup, nullptr);
    auto* alert = popup->Owner().GetComponent<game::MessagePopup>();
    alert->InitMessage("Build the cafeteria first to open the library.", "Alert");
    for (int i = 0; i < 60; ++i) app.Step(1.0 / 60);  // grown in after 0.5 s
    app.Draw();
    ASSERT_TRUE(app.SaveScreenshot("alert_screenshot.png"));
    test::PngImage png("alert_screenshot.png");
    ASSERT_TRUE(png.Loaded());

    auto rectOf = [&](const char* path) {
        return engine::RectTransform::Of(*popup->Owner().Find(path)).ScreenRect();
    };
    const engine::Rect card = rectOf("Card");
    const engine::Rect bar = rectOf("Card/TitleBar");
    // Centred, 920 of the 1080 reference units wide.
    EXPECT_NEAR(card.Center().x, float(png.Width()) / 2, 2);
    EXPECT_NEAR(card.width / float(png.Width()), 920.f / 1080.f, 0.01);

    EXPECT_TRUE(png.At(At(card, 0.5f, 0.3f)).Near(Rgba::Rgb(0xFFFFFF), 4))
        << png.At(At(card, 0.5f, 0.3f));
    EXPECT_TRUE(png.At(At(bar, 0.06f, 0.5f)).Near(Rgba::Rgb(0x4C8BF5), 6))
        << png.At(At(bar, 0.06f, 0.5f));
    // The title's white ink on the bar.
    int white = 0;
    for (float u = 0.3f; u < 0.7f; u += 0.005f)
        for (float v = 0.3f; v < 0.7f; v += 0.05f)
            if (png.At(At(bar, u, v)).Near(Rgba::Rgb(0xFFFFFF), 40)) ++white;
    EXPECT_GT(white, 20);
    // Above the card the lawn (#CDEBB0 and its stripes) is dimmed by the backdrop.
    const Rgba above = png.At(At(card, 0.5f, 1.25f));
    EXPECT_LT(above.r + above.g + above.b, (0xCD + 0xEB + 0xB0) * 6 / 10) << above;
    game::StateManager::curruntState = nullptr;
}

}  // namespace
