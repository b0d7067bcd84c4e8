// Taps on world objects in the real scene: a press and a release over the same figure's
// tap area fire its tap once; anything else fires nothing.
#include <gtest/gtest.h>

#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "game/GameplayScene.h"
#include "game/camera/CameraController.h"
#include "game/camera/ITappable.h"
#include "game/camera/PlayerInterection.h"
#include "game/interface/PopupManager.h"

using namespace game;
using engine::Vec2;

namespace {

// Counts its taps, so a test can tell one tap from none or from two.
class Figure : public engine::Behaviour, public ITappable {
public:
    int taps = 0;
    void OnTapInterection() override { ++taps; }
};

class TapTest : public ::testing::Test {
protected:
    test::GameplayScene scene;
    Figure* a = nullptr;
    Figure* b = nullptr;
    Figure* untagged = nullptr;
    // World points over each figure and over bare ground.
    const Vec2 atA{-3, 26}, atB{3, 26}, atUntagged{0, 22}, atNothing{0, 30};

    // The figures are added only after the scene has reached gameplay, since they hang under the
    // game area. The closing Step gives them a frame before the first press.
    void SetUp() override {
        ASSERT_TRUE(scene.reached);
        engine::SceneObject* area = Finder::gameplayScreenHandler->gameAreaObj;
        a = &AddFigure(*area, "A", atA, PlayerInterection::kTapAreaTag);
        b = &AddFigure(*area, "B", atB, PlayerInterection::kTapAreaTag);
        untagged = &AddFigure(*area, "Untagged", atUntagged, "Untagged");
        scene.app.Step();
    }
    // Builds a figure in two levels: the Figure component sits on the parent, the collider and its
    // tag on the TapArea child. A tap therefore has to get from the collider it hits to the
    // ITappable above it. The 1.5 x 1.5 box around A spans x -3.75 to -2.25, so the boxes of A and
    // B stay well apart.
    static Figure& AddFigure(engine::SceneObject& parent, const char* name, Vec2 at, const char* tag) {
        engine::SceneObject* figure = parent.CreateChild(name);
        figure->SetPosition(at);
        auto& f = figure->AddComponent<Figure>();
        engine::SceneObject* tapArea = figure->CreateChild("TapArea");
        tapArea->SetTag(tag);
        tapArea->AddComponent<engine::BoxCollider2D>().size = {1.5f, 1.5f};
        return f;
    }
    // Converts with the camera as it stands at the call, so a point must be converted again once
    // the view has moved.
    Vec2 Screen(Vec2 world) const { return engine::Camera::Main()->WorldToScreen(world); }
    void Press(Vec2 world) { engine::PressScreen(scene.app, Screen(world)); }
    void Release(Vec2 world) { engine::ReleaseScreen(scene.app, Screen(world)); }
    void Tap(Vec2 world) {
        Press(world);
        Release(world);
    }
};

TEST_F(TapTest, APressAndAReleaseOverTheSameFigureTapItOnce) {
    Tap(atA);
    EXPECT_EQ(a->taps, 1);
    EXPECT_EQ(b->taps, 0);
    auto* interaction = Finder::cameraController->Owner().GetComponent<PlayerInterection>();
    ASSERT_NE(interaction, nullptr);
    // The figure is let go once its tap has fired, so a second release cannot tap it again.
    EXPECT_EQ(interaction->tappedObject, nullptr);
    EXPECT_EQ(interaction->MouseScreenPosition(), Screen(atA));
}

TEST_F(TapTest, AReleaseOverAnotherFigureOrAnUntaggedOneFiresNothingAndForgets) {
    for (Vec2 releaseAt : {atB, atUntagged}) {
        Press(atA);
        Release(releaseAt);
        // Forgotten: a release over A after a press on bare ground does nothing either.
        Press(atNothing);
        // Would tap A if the first release had kept it, as the next test shows for a release over
        // bare ground.
        Release(atA);
    }
    EXPECT_EQ(a->taps + b->taps + untagged->taps, 0);
}

TEST_F(TapTest, AReleaseOverBareGroundKeepsTheFigureForALaterRelease) {
    Press(atA);
    Release(atNothing);
    EXPECT_EQ(a->taps, 0);
    // A press that hits no figure leaves the remembered one in place; only then can the release
    // over A still find it.
    Press(atNothing);
    Release(atA);
    EXPECT_EQ(a->taps, 1);
}

TEST_F(TapTest, ADragFromAFigureOntoAnotherIsNoTap) {
    Press(atA);
    for (int i = 1; i <= 10; ++i) {
        // Both ends are converted anew on each step, because the drag may move the view under the
        // pointer.
        scene.app.Move(Screen(atA) + (Screen(atB) - Screen(atA)) * (float(i) / 10));
        scene.app.Step();
    }
    engine::ReleaseScreen(scene.app, Screen(atB));
    EXPECT_EQ(a->taps + b->taps, 0);
}

TEST_F(TapTest, NoTapWhileAPopupIsOpen) {
    ASSERT_NE(Finder::popupManager->ShowPopup(PopupType::message, true), nullptr);
    Tap(atA);
    EXPECT_EQ(a->taps, 0);
}

TEST_F(TapTest, AFingerOverTheInterfaceIsIgnored) {
    // A figure right under the re-centre button.
    engine::Rect button = engine::RectTransform::Of(
        *scene.app.GetRuntime().Find("Game/GameplayScreen/CameraControls/RecenterButton")).ScreenRect();
    // The world point is taken from the button's centre on the screen, so the touch would hit this
    // figure if the interface did not stand in front of it.
    const Vec2 under = engine::Camera::Main()->ScreenToWorld(button.Center());
    Figure& hidden = AddFigure(*Finder::gameplayScreenHandler->gameAreaObj, "Hidden", under,
                               PlayerInterection::kTapAreaTag);
    scene.app.Step();
    scene.app.TouchDown(0, button.Center());
    scene.app.Step();
    scene.app.TouchUp(0, button.Center());
    scene.app.Step();
    EXPECT_EQ(hidden.taps, 0);
    // The same touch on open ground taps.
    scene.app.TouchDown(0, Screen(atA));
    // The counterpart to the check above: touches do reach figures, so the 0 comes from the button
    // and not from touch input failing as a whole.
    scene.app.Step();
    scene.app.TouchUp(0, Screen(atA));
    scene.app.Step();
    EXPECT_EQ(a->taps, 1);
}

}  // namespace
