// A held button repeats its click every 0.2 seconds, on top of the click on release.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/camera/ButtonPre.h"

namespace {

TEST(ButtonPreTest, AHeldButtonRepeatsItsClickAtTheHoldInterval) {
    struct Case {
        // A hold clicks once per full 0.2 s and once more on release: 0.19 gives 0 + 1, 0.5 gives
        // 2 (at 0.2 and 0.4) + 1 = 3, 1.05 gives 5 + 1 = 6. No case sits on a multiple of 0.2,
        // where rounding could decide the count.
        double hold;
        int clicks;
    } cases[] = {{0.1, 1}, {0.19, 1}, {0.25, 2}, {0.5, 3}, {1.05, 6}};
    for (const Case& c : cases) {
        engine::HeadlessApp app;
        engine::Canvas& canvas = engine::CreateCanvas(app.GetRuntime(), "Canvas");
        engine::Button& button = *engine::CreateButton(canvas.Owner(), "Plus", "+").button;
        engine::RectTransform::Of(button.Owner()).Place({0.5f, 0.5f}, {200, 200});
        button.Owner().AddComponent<game::ButtonPre>();
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        app.Step();
        app.Press({540, 960});
        app.Step();
        // The Step after the press already held the button for one frame, so that frame comes off
        // the hold.
        app.Advance(c.hold - app.FrameSeconds());
        app.Release({540, 960});
        app.Step();
        EXPECT_EQ(clicks, c.clicks) << c.hold;
    }
}

}  // namespace
