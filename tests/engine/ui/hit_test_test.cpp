/*
 * Checks which UI object a screen point lands on, and which elements the UI system puts into its
 * frame. The tests stack overlapping boxes on canvases, change one property at a time and ask
 * HitName for the topmost object at a point, where an empty name means that nothing was hit.
 * Sorting layer and order, place in the tree, raycasters, canvas groups, masks and the camera each
 * take a turn at deciding the answer. Property changes and sibling moves are probed at once, while
 * a destroyed component is probed after an app.Step. The last tests cover the event system's
 * pointer state and canvases that stand in the world.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

const Vec2 kCentre{540, 960};
// Spans 440 to 640 across and 860 to 1060 up, so its centre is kCentre, the middle of a 1080 x
// 1920 screen.
const Rect kMiddle{440, 860, 200, 200};

class HitTest : public UiTest {};

TEST_F(HitTest, TheCanvasWithTheHigherSortingOrderIsOnTop) {
    // A comes first in the tree, so with equal orders B would win; A's 5 against B's 0 is what
    // puts it on top.
    Canvas& a = MakeCanvas("A", 5);
    Canvas& b = MakeCanvas("B", 0);
    Box(a.Owner(), "InA", kMiddle);
    Box(b.Owner(), "InB", kMiddle);
    EXPECT_EQ(HitName(kCentre), "InA");
    b.SetSortingOrder(6);
    EXPECT_EQ(HitName(kCentre), "InB");
    // Equal orders: the later canvas in the tree is drawn, and hit, last.
    b.SetSortingOrder(5);
    EXPECT_EQ(HitName(kCentre), "InB");
    a.Owner().SetAsLastSibling();
    EXPECT_EQ(HitName(kCentre), "InA");
}

TEST_F(HitTest, WithinACanvasLaterSiblingsAndChildrenAreOnTop) {
    Canvas& c = MakeCanvas("Canvas");
    Image& panel = Box(c.Owner(), "Panel", {0, 0, 1080, 1920});
    Box(panel.Owner(), "Child", kMiddle);
    EXPECT_EQ(HitName(kCentre), "Child");
    // This point lies outside the child but inside the panel, so the child shields only its own
    // rectangle.
    EXPECT_EQ(HitName({10, 10}), "Panel");
    Box(c.Owner(), "Later", {0, 0, 1080, 1920});
    EXPECT_EQ(HitName(kCentre), "Later");
}

TEST_F(HitTest, OnlyTargetsThatAreActiveShownAndTakingTouchesCount) {
    Canvas& c = MakeCanvas("Canvas");
    Box(c.Owner(), "Back", {0, 0, 1080, 1920});
    Image& front = Box(c.Owner(), "Front", kMiddle, Color::Clear());
    EXPECT_EQ(HitName(kCentre), "Front") << "transparency does not matter";
    front.SetRaycastTarget(false);
    EXPECT_EQ(HitName(kCentre), "Back");
    front.SetRaycastTarget(true);
    // Scale and active state are set back or changed one at a time, so each check has a single
    // reason for the touch to reach Back.
    front.Owner().SetLocalScale(0.f);
    EXPECT_EQ(HitName(kCentre), "Back") << "scaled to zero";
    front.Owner().SetLocalScale(1.f);
    front.Owner().SetActive(false);
    EXPECT_EQ(HitName(kCentre), "Back");
    // Back fills the screen, so the empty answer comes from the point alone.
    EXPECT_EQ(HitName({-5, 10}), "") << "off the screen";
}

TEST_F(HitTest, AWorldCanvasUnderAnAreaScaledToNothingIsLeftOutUntilTheAreaShows) {
    // Half the view height is 9.6 units, so 1920 pixels cover 19.2 units.
    Rt().CreateObject("Main Camera")->AddComponent<Camera>().orthographicSize = 9.6f;  // 100 px a unit
    SceneObject* area = Rt().CreateObject("Map");
    Canvas& sign = MakeCanvas("Sign", 0, area);
    sign.SetWorldSpace(0.01f);  // a canvas unit is a screen pixel
    RectTransform::Of(sign.Owner()).SetSizeDelta({200, 200});
    Box(sign.Owner(), "Board", {0, 0, 200, 200});
    EXPECT_EQ(HitName(kCentre), "Board");
    area->SetLocalScale(0.f);
    EXPECT_EQ(HitName(kCentre), "");
    // Moved and resized while hidden: it shows where it now is.
    sign.Owner().SetLocalPosition({3, 0});
    // At 300 pixels to the right the sign now spans 790 to 890 across and 910 to 1010 up. The
    // board keeps its 200 x 200 and starts at the corner (790, 910).
    RectTransform::Of(sign.Owner()).SetSizeDelta({100, 100});
    area->SetLocalScale(1.f);
    EXPECT_EQ(HitName(kCentre), "");
    EXPECT_EQ(HitName(kCentre + Vec2{300, 0}), "Board");
    // The board sits on the sign's lower-left corner, which the smaller sign raised.
    EXPECT_EQ(HitName(kCentre + Vec2{300, -60}), "") << "laid out for the new size";
}

TEST_F(HitTest, ACanvasWithoutARaycasterTakesNoTouches) {
    Canvas& back = MakeCanvas("Back", 0);
    Canvas& front = MakeCanvas("Front", 1);
    Box(back.Owner(), "InBack", kMiddle);
    Box(front.Owner(), "InFront", kMiddle);
    Rt().Destroy(front.Owner().GetComponent<GraphicRaycaster>());
    // Destroy takes effect with the frame, so the raycaster is gone only after this step.
    app.Step();
    EXPECT_EQ(HitName(kCentre), "InBack");
}

// The tutorial's lift: an overlay covers the game; a control gets its own canvas
// sorted on the "Tutorial" layer, with a raycaster, and comes out on top.
class TutorialLift : public HitTest {
protected:
    TutorialLift() {
        Canvas& game = MakeCanvas("Game", 0);
        // No click counter is passed, as these tests ask only what is hit.
        target = &ButtonAt(game.Owner(), "Target", kMiddle, nullptr).Owner();
        Canvas& tutorial = MakeCanvas("Tutorial", 50);
        overlay = &Box(tutorial.Owner(), "Overlay", {0, 0, 1080, 1920}, Color(0, 0, 0, 0.6f));
    }
    // Gives the target a canvas of its own inside Game. The raycaster is needed for touches and
    // the override for sorting apart from Game; the layer and the order are then compared with the
    // Tutorial canvas.
    Canvas& Lift() {
        auto& canvas = target->AddComponent<Canvas>();
        target->AddComponent<GraphicRaycaster>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingLayer("Tutorial");
        canvas.SetSortingOrder(96);
        return canvas;
    }
    SceneObject* target = nullptr;
    Image* overlay = nullptr;
};

TEST_F(TutorialLift, TheOverlayCoversTheGame) {
    EXPECT_EQ(HitName(kCentre), "Overlay");
    // The overlay stays where it is and is still drawn; it just stops taking the pointer.
    overlay->SetRaycastTarget(false);  // "overlay open"
    EXPECT_EQ(HitName(kCentre), "Target");
}

TEST_F(TutorialLift, AnOverrideCanvasOnTheTutorialLayerRisesAboveIt) {
    Lift();
    EXPECT_EQ(HitName(kCentre), "Target");
    // Only the target is lifted, so the overlay still takes touches everywhere else.
    EXPECT_EQ(HitName({10, 10}), "Overlay");
}

TEST_F(TutorialLift, TheLayerOutranksAnyOrderOnTheDefaultLayer) {
    Lift();
    // This finds the canvas object named Tutorial, which is not on the layer of that name. Its
    // 1000 beats the target's 96, so only the layer can keep the target on top.
    Rt().Find("Tutorial")->GetComponent<Canvas>()->SetSortingOrder(1000);
    EXPECT_EQ(HitName(kCentre), "Target");
}

TEST_F(TutorialLift, WithoutOverrideOrRaycasterTheControlStaysCovered) {
    Canvas& canvas = Lift();
    // The layer and the order of 96 stay set, but without the override the target counts as part
    // of Game, whose 0 lies below the overlay's 50.
    canvas.SetOverrideSorting(false);
    EXPECT_EQ(HitName(kCentre), "Overlay") << "sorted with its parent canvas";
    canvas.SetOverrideSorting(true);
    Rt().Destroy(target->GetComponent<GraphicRaycaster>());
    app.Step();
    EXPECT_EQ(HitName(kCentre), "Overlay") << "drawn on top but takes no touches";
}

TEST_F(TutorialLift, PuttingItBackCoversItAgain) {
    Lift();
    // Both parts go in the same frame, leaving the button under Game alone, as the constructor
    // made it.
    Rt().Destroy(target->GetComponent<GraphicRaycaster>());
    Rt().Destroy(target->GetComponent<Canvas>());
    app.Step();
    EXPECT_EQ(HitName(kCentre), "Overlay");
}

TEST_F(HitTest, ACanvasGroupThatStopsBlockingLetsThePointerThrough) {
    Canvas& game = MakeCanvas("Game", 0);
    Box(game.Owner(), "Button", kMiddle);
    Canvas& popups = MakeCanvas("Popups", 10);
    Image& popup = Box(popups.Owner(), "Popup", {0, 0, 1080, 1920});
    Box(popup.Owner(), "Card", kMiddle);
    EXPECT_EQ(HitName(kCentre), "Card");
    auto& group = popup.Owner().AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    EXPECT_EQ(HitName(kCentre), "Card") << "an invisible group still blocks";
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitName(kCentre), "Button");
    // A disabled group has no say, so the popup blocks again although its blocking flag is still
    // off.
    group.SetEnabled(false);
    EXPECT_EQ(HitName(kCentre), "Card");
}

TEST_F(HitTest, AnInvisibleGroupThatLetsThePointerThroughLeavesItsSubtreeOutOfTheFrame) {
    Canvas& game = MakeCanvas("Game", 0);
    Image& panel = Box(game.Owner(), "Panel", {0, 0, 1080, 1920});
    Box(panel.Owner(), "Card", kMiddle);
    // A canvas of its own inside the hidden panel: what follows it stays in the frame.
    CreateCanvas(app.GetRuntime(), "Nested", &panel.Owner()).SetSortingOrder(3);
    Box(game.Owner(), "After", {0, 0, 100, 100});
    auto& group = panel.Owner().AddComponent<CanvasGroup>();
    auto names = [&] {
        std::vector<std::string> out;
        // Elements come in drawing order. Nested has no graphic of its own, so its name is not
        // expected in the lists below.
        for (const auto& e : Rt().System<UiSystem>().BuildFrame().elements) out.push_back(e.graphic->Owner().Name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Panel", "Card", "After"}));
    group.SetAlpha(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Panel", "Card", "After"})) << "it still blocks";
    // The subtree leaves the frame only when both hold: nothing to see and nothing to block. Alpha
    // 0 alone kept it in above, and a visible alpha brings it back below.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"After"}));
    EXPECT_EQ(HitName({50, 50}), "After");
    group.SetAlpha(0.5f);
    EXPECT_EQ(names(), (std::vector<std::string>{"Panel", "Card", "After"})) << "a faint group still draws";
}

TEST_F(HitTest, AMaskClipsTouchesToItsRectangle) {
    Canvas& c = MakeCanvas("Canvas");
    Image& viewport = Box(c.Owner(), "Viewport", {0, 500, 1080, 400}, Color::Clear());
    // With the viewport itself out of the running, a touch that misses the row has nothing else to
    // land on.
    viewport.SetRaycastTarget(false);
    viewport.Owner().AddComponent<RectMask>();
    // In canvas units the row runs from 800 to 1100 and the viewport ends at 900. A touch at 850
    // is inside both; one at 1000 is inside the row but cut off by the mask.
    Box(viewport.Owner(), "Row", {0, 300, 1080, 300});  // half outside the viewport
    EXPECT_EQ(HitName({540, 850}), "Row");
    EXPECT_EQ(HitName({540, 1000}), "");
}

TEST_F(HitTest, PointerOverUiForTheMouseAndForEachFinger) {
    Canvas& c = MakeCanvas("Canvas");
    Box(c.Owner(), "TopBar", {0, 1720, 1080, 200});
    app.Move({100, 1800});
    // The answer is worked out for the pointer's place in a frame, so each move is followed by a
    // step before asking.
    app.Step();
    EXPECT_TRUE(Events().IsPointerOverUI());
    app.Move({100, 900});
    app.Step();
    EXPECT_FALSE(Events().IsPointerOverUI());

    // The numbers are finger ids, not positions in a list: 3 and 7 are down, and an id that is not
    // down counts as over nothing.
    app.TouchDown(3, {100, 900});
    app.TouchDown(7, {100, 1800});
    app.Step();
    EXPECT_FALSE(Events().IsPointerOverUI(3));
    EXPECT_TRUE(Events().IsPointerOverUI(7));
    EXPECT_FALSE(Events().IsPointerOverUI(5)) << "no such finger";
}

TEST_F(HitTest, WorldSpaceCanvasesAreHitThroughTheMainCamera) {
    SceneObject* cam = Rt().CreateObject("Main Camera");
    cam->AddComponent<Camera>().orthographicSize = 5;  // 192 pixels per unit
    Canvas& overlayCanvas = MakeCanvas("Hud");
    Box(overlayCanvas.Owner(), "TopBar", {0, 1720, 1080, 200});
    Canvas& figure = MakeCanvas("Figure");
    // 100 canvas units make 1 world unit, so the badge is 192 pixels wide. Around x 732 it spans
    // 636 to 828, which leaves the screen's centre free until the camera moves to x 1.
    figure.SetWorldSpace(0.01f);
    figure.Owner().SetPosition({1, 0});
    RectTransform::Of(figure.Owner()).SetSizeDelta({100, 100});
    Box(figure.Owner(), "Badge", {0, 0, 100, 100});
    EXPECT_EQ(HitName({540 + 192, 960}), "Badge");
    EXPECT_EQ(HitName({540, 960}), "");
    cam->SetPosition({1, 0});
    EXPECT_EQ(HitName({540, 960}), "Badge");
    // Overlays are above the world: move the badge under the top bar.
    figure.Owner().SetPosition({1, 4.5f});
    // 4.5 units are 864 pixels, so the badge is centred on y 1824, inside the bar's 1720 to 1920.
    // Both cover the point and the overlay canvas wins.
    EXPECT_EQ(HitName({540, 960 + 4.5f * 192}), "TopBar");
}

}  // namespace
}  // namespace engine
