/*
 * Checks where rectangles end up on the screen, from the canvas scale down to anchors, insets,
 * safe areas and stacked rows. Each test builds its own headless app of a given size, creates a
 * canvas with UI objects and compares screen or canvas rectangles with numbers worked out by hand.
 * Rectangles are given as x, y, width and height from the lower-left corner, with y growing
 * upwards. Sizes and positions bring themselves up to date when asked, so most property changes
 * need no frame; changes of the tree, the safe area or the set of components are followed by
 * app.Step where the new state is to be seen.
 */
#include <gtest/gtest.h>

#include "UiTestPrint.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

// Compares field by field with a hundredth of a unit to spare, since scaling leaves small rounding
// errors; what names the case in the failure message.
void ExpectRect(Rect actual, Rect expected, const std::string& what = "") {
    constexpr float kTol = 0.01f;
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
    EXPECT_NEAR(actual.width, expected.width, kTol) << what;
    EXPECT_NEAR(actual.height, expected.height, kTol) << what;
}

struct ScalerCase {
    int width, height;
    // 0 fits the reference width to the screen, 1 fits the reference height.
    float match;
    // Screen pixels per canvas unit.
    float factor;
    // The screen size divided by the factor, so the matched side always equals the reference.
    Vec2 canvasSize;
};

class CanvasScalerCases : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerCases, FitsTheReferenceToTheScreen) {
    const ScalerCase& c = GetParam();
    HeadlessApp app(0.01, c.width, c.height);
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas", nullptr, c.match);
    EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-4);
    RectTransform& rt = RectTransform::Of(canvas.Owner());
    EXPECT_NEAR(rt.Size().x, c.canvasSize.x, 0.01);
    EXPECT_NEAR(rt.Size().y, c.canvasSize.y, 0.01);
    // Whatever the factor, the canvas covers the screen exactly.
    ExpectRect(rt.ScreenRect(), {0, 0, float(c.width), float(c.height)});
}

// For the tablet, 1536 / 1080 is about 1.422 and 2048 / 1.422 gives the height of 1440. Matching
// the height instead gives about 1.067, and 1536 / 1.067 the width of 1440. In the last case 2400
// / 1920 is 1.25 and 1080 / 1.25 is 864.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerCases,
                         ::testing::Values(ScalerCase{1080, 1920, 0, 1, {1080, 1920}},
                                           ScalerCase{540, 960, 0, 0.5f, {1080, 1920}},
                                           // A tablet: matching the width leaves it taller than the
                                           // reference, matching the height makes it wider.
                                           ScalerCase{1536, 2048, 0, 1536 / 1080.f, {1080, 1440}},
                                           ScalerCase{1536, 2048, 1, 2048 / 1920.f, {1440, 1920}},
                                           ScalerCase{1080, 2400, 1, 1.25f, {864, 1920}}));

TEST(CanvasScaler, SwitchingTheMatchTakesEffectAtOnce) {
    HeadlessApp app(0.01, 1536, 2048);
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas");
    RectTransform& rt = RectTransform::Of(canvas.Owner());
    // CreateCanvas matches the width unless told otherwise: 2048 / (1536 / 1080) is 1440.
    EXPECT_NEAR(rt.Size().y, 1440, 0.01);
    canvas.Owner().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(rt.Size().y, 1920, 0.01);
}

TEST(CanvasScaler, TheScalerThatCountsFollowsItsComingAndGoing) {
    HeadlessApp app(0.01, 540, 960);
    Runtime& rt = app.GetRuntime();
    Canvas& canvas = CreateCanvas(rt, "Canvas");  // 1080 x 1920 reference: 0.5
    RectTransform& root = RectTransform::Of(canvas.Owner());
    CanvasScaler* first = canvas.Owner().GetComponent<CanvasScaler>();
    app.Step();
    auto& second = canvas.Owner().AddComponent<CanvasScaler>();
    // On this screen the second scaler would give 540 / 270 = 2, so the factor tells which of the
    // two is in charge.
    second.SetReferenceResolution({270, 480});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f) << "the first one counts";
    // Going, the first leaves the second in charge at once, before the frame removes it.
    rt.Destroy(first);
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.f);
    app.Step();
    EXPECT_FLOAT_EQ(root.Size().x, 270);
    rt.Destroy(&second);
    app.Step();
    // With no scaler left, one canvas unit is one pixel and the canvas is 540 wide.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.f);
    EXPECT_FLOAT_EQ(root.Size().x, 540);
    canvas.Owner().AddComponent<CanvasScaler>();
    // Unlike a removal, an addition is awaited for a frame here. The new scaler has the default
    // reference, so 540 pixels at 0.5 make 1080 units.
    app.Step();
    EXPECT_FLOAT_EQ(root.Size().x, 1080) << "a scaler added later counts from the next frame";
}

struct AnchorCase {
    // Also becomes part of the test's name, so it has to be unique and made of letters and digits
    // only.
    const char* name;
    // Anchors are fractions of the parent. The size is the anchored span plus sizeDelta, and the
    // pivot is the point of the rectangle that anchoredPosition moves away from the anchors.
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // in reference units on a 1080 x 1920 canvas
};

class AnchorCases : public ::testing::TestWithParam<AnchorCase> {};

// Drawn on a half-size screen, so the pixels are half the reference units.
TEST_P(AnchorCases, PlacesTheRectInsideTheCanvas) {
    const AnchorCase& c = GetParam();
    HeadlessApp app(0.01, 540, 960);
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas");
    RectTransform& rt = RectTransform::Of(CreateUiObject(canvas.Owner(), "Bar"));
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);
    // The table is in reference units, while ScreenRect answers in pixels of the half-size screen;
    // Size stays in canvas units and is compared unhalved.
    Rect e = c.expected;
    ExpectRect(rt.ScreenRect(), {e.x / 2, e.y / 2, e.width / 2, e.height / 2}, c.name);
    EXPECT_NEAR(rt.Size().x, e.width, 0.01) << c.name;
}

// StretchInset: 1080 - 40 is 1040 wide and 1920 - 410 is 1510 high; the centre is at 960 + 5 =
// 965, so the lower edge is 965 - 755 = 210. RightEdgeSlider: the pivot is on the right edge at
// 1080 - 30 = 1050, so x is 1050 - 80 = 970, and y is 960 - 300 = 660.
INSTANTIATE_TEST_SUITE_P(
    GameLayouts, AnchorCases,
    ::testing::Values(
        AnchorCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        AnchorCase{"StretchInset",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {-40, -410},
                   {0, 5},
                   {20, 210, 1040, 1510}},
        AnchorCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}, {0, 1720, 1080, 200}},
        // Moved below a notch: the anchored y goes negative.
        AnchorCase{
            "TopBelowNotch", {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, -100}, {0, 1620, 1080, 200}},
        AnchorCase{"TopRightCorner",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {120, 120},
                   {-20, -20},
                   {940, 1780, 120, 120}},
        AnchorCase{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 210}, {0, 0}, {0, 0, 1080, 210}},
        AnchorCase{"CentredCard",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {920, 600},
                   {0, 100},
                   {80, 760, 920, 600}},
        AnchorCase{"RightEdgeSlider",
                   {1, 0.5f},
                   {1, 0.5f},
                   {1, 0.5f},
                   {80, 600},
                   {-30, 0},
                   {970, 660, 80, 600}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RectTransform, StretchWithInsets) {
    HeadlessApp app(0.01, 1080, 1920);
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas");
    RectTransform& rt = RectTransform::Of(CreateUiObject(canvas.Owner(), "Area"));
    // An off-centre pivot must make no difference to where the insets put the edges.
    rt.SetPivot({0, 1});
    // The insets are left, bottom, right, top: 1080 - 10 - 30 is 1040 and 1920 - 210 - 200 is
    // 1510.
    rt.Stretch(10, 210, 30, 200);
    ExpectRect(rt.ScreenRect(), {10, 210, 1040, 1510});
}

TEST(RectTransform, ChildrenFollowTheParentsRectAndScale) {
    HeadlessApp app(0.01, 1080, 1920);
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas");
    SceneObject& popup = CreateUiObject(canvas.Owner(), "Popup");
    RectTransform::Of(popup).SetSizeDelta({920, 600});
    RectTransform& ok = RectTransform::Of(CreateUiObject(popup, "Ok"));
    // The popup's lower edge is at 960 - 300 = 660 and the button sits 40 above it, at 700,
    // centred on 540.
    ok.Place({0.5f, 0}, {300, 100}, {0, 40}, {0.5f, 0});
    ExpectRect(ok.ScreenRect(), {390, 700, 300, 100});
    // Half grown: everything shrinks towards the popup's pivot.
    popup.SetLocalScale(0.5f);
    // Distances from the popup's centre (540, 960) halve: the left edge was 150 away and is now
    // 75, giving 465; the lower edge was 260 away and is now 130, giving 830.
    ExpectRect(ok.ScreenRect(), {465, 830, 150, 50});
    popup.SetLocalScale(0.f);
    EXPECT_EQ(ok.ScreenRect().width, 0);
}

TEST(RectTransform, ParentResizeMovesStretchedChildren) {
    HeadlessApp app(0.01, 1080, 1920);
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas");
    RectTransform& panel = RectTransform::Of(CreateUiObject(canvas.Owner(), "Panel"));
    panel.SetSizeDelta({400, 400});
    RectTransform& fill = RectTransform::Of(CreateUiObject(panel.Owner(), "Fill"));
    // Ten units of inset on either side take 20 off the parent's width, before and after the
    // resize. No frame runs between the resize and the second check.
    fill.Stretch(10, 10, 10, 10);
    EXPECT_NEAR(fill.Size().x, 380, 0.01);
    panel.SetSizeDelta({600, 400});
    EXPECT_NEAR(fill.Size().x, 580, 0.01);
}

TEST(RectTransform, AMoveOfTheSceneTransformBecomesTheAnchoredPosition) {
    HeadlessApp app(0.01, 1080, 1920);
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas");
    RectTransform& rt = RectTransform::Of(CreateUiObject(canvas.Owner(), "Arrow"));
    rt.Place({0.5f, 0.5f}, {100, 100}, {0, 50});
    // Anchors and pivot are both in the middle here, so the local position and the anchored
    // position are the same numbers.
    EXPECT_EQ(rt.Owner().LocalPosition(), Vec2(0, 50));
    // A tween of the local y, as the tutorial's arrows do.
    rt.Owner().SetLocalPosition({0, 150});
    EXPECT_EQ(rt.AnchoredPosition(), Vec2(0, 150));
    // The frame's layout must keep the moved position, not write the old 50 back.
    app.Step();
    EXPECT_EQ(rt.Owner().LocalPosition(), Vec2(0, 150));
    // The centre is at 960 + 150 = 1110, less half the height of 100.
    ExpectRect(rt.ScreenRect(), {490, 1060, 100, 100});
}

TEST(RectTransform, TheCanvasSitsOnTheScreenWhateverItsParent) {
    HeadlessApp app(0.01, 540, 960);
    SceneObject* manager = app.GetRuntime().CreateObject("PopupManager");
    // An offset and a scale that would show in the canvas if its parent's transform counted.
    manager->SetPosition({300, -40});
    manager->SetLocalScale(2.f);
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "PopupCanvas", manager);
    app.Step();  // layout runs every frame
    // Half of 540 x 960. The world scale is the canvas factor 540 / 1080, without the manager's 2.
    EXPECT_EQ(canvas.Owner().Position(), Vec2(270, 480));
    EXPECT_EQ(canvas.Owner().WorldScale(), Vec2(0.5f, 0.5f));
    // An area hidden by scaling its parent to zero hides its canvas too.
    manager->SetLocalScale(0.f);
    RectTransform& child = RectTransform::Of(CreateUiObject(canvas.Owner(), "Child"));
    child.SetSizeDelta({100, 100});
    // A scale of zero is the part of the parent's transform that does get through to the canvas.
    EXPECT_EQ(child.ScreenRect().width, 0);
}

TEST(RectTransform, ACanvasInsideAnotherIsLaidOutInItUntilTheOuterOneGoes) {
    HeadlessApp app(0.01, 1080, 1920);
    Canvas& outer = CreateCanvas(app.GetRuntime(), "Outer");
    SceneObject& panel = CreateUiObject(outer.Owner(), "Panel");
    RectTransform::Of(panel).Place({0.5f, 0.5f}, {400, 400});
    SceneObject& liftedObject = CreateUiObject(panel, "Lifted");
    RectTransform& lifted = RectTransform::Of(liftedObject);
    lifted.Place({0.5f, 0}, {200, 100}, {0, 0}, {0.5f, 0});
    liftedObject.AddComponent<Canvas>().SetOverrideSorting(true);
    app.Step();
    // The panel spans 340 to 740 across and 760 to 1160 up; 200 wide and centred on 540 starts at
    // 440. The override changes the sorting only, so the panel still places it.
    ExpectRect(lifted.ScreenRect(), {440, 760, 200, 100}, "at the foot of the panel");
    // With no canvas above it, it is a root: it covers the screen.
    outer.SetEnabled(false);
    app.Step();
    ExpectRect(lifted.ScreenRect(), {0, 0, 1080, 1920}, "a root");
}

TEST(RectTransform, WorldSpaceCanvasMapsThroughTheMainCamera) {
    HeadlessApp app(0.01, 1080, 1920);
    Runtime& rt = app.GetRuntime();
    SceneObject* cam = rt.CreateObject("Main Camera");
    cam->AddComponent<Camera>().orthographicSize = 5;  // 192 pixels per world unit
    Canvas& canvas = CreateCanvas(rt, "Figure");
    // The scale is world units per canvas unit.
    canvas.SetWorldSpace(0.01f);
    canvas.Owner().SetPosition({2, 1});
    RectTransform& root = RectTransform::Of(canvas.Owner());
    root.SetSizeDelta({240, 100});
    // 240 x 100 canvas units are 2.4 x 1 world units around (2, 1).
    ExpectRect(root.WorldRect(), {0.8f, 0.5f, 2.4f, 1.f});
    // The camera stands at the origin, which is the screen's centre (540, 960), and world lengths
    // are multiplied by 192. The left edge is at 540 + 153.6 = 693.6 and the lower edge at 960 +
    // 96 = 1056.
    ExpectRect(root.ScreenRect(), {540 + 0.8f * 192, 960 + 0.5f * 192, 2.4f * 192, 192});
}

TEST(SafeAreaFitter, KeepsItsRectangleOutOfTheNotch) {
    HeadlessApp app(0.01, 1080, 2400);
    // Leaves 100 pixels at the top for the notch. The width matches the reference, so a canvas
    // unit is a pixel and the numbers below can be read as either.
    Screen::safeArea = {0, 0, 1080, 2300};
    Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas");
    SceneObject& safe = CreateUiObject(canvas.Owner(), "Safe");
    safe.AddComponent<SafeAreaFitter>();
    RectTransform& bar = RectTransform::Of(CreateUiObject(safe, "TopBar"));
    bar.Place({0.5f, 1}, {1080, 200}, {0, 0}, {0.5f, 1});
    // The bar hangs from the top of the safe area: 2300 - 200 is 2100. Without the fitter it would
    // be at 2200, as it is once the notch is gone.
    ExpectRect(bar.ScreenRect(), {0, 2100, 1080, 200});
    // The notch goes away (a rotation, another device): the bar follows next frame.
    Screen::safeArea = {0, 0, 1080, 2400};
    app.Step();
    ExpectRect(bar.ScreenRect(), {0, 2200, 1080, 200});
}

// Sets up a holder of 800 x 1000 in the middle of the screen with three rows, 100, 200 and 150
// high. The holder spans 140 to 940 across and 460 to 1460 up. On this screen the canvas factor is
// 1, so offsets in pixels and in reference units agree.
class VerticalLayout : public ::testing::Test {
protected:
    VerticalLayout() {
        Canvas& canvas = CreateCanvas(app.GetRuntime(), "Canvas");
        SceneObject& holder = CreateUiObject(canvas.Owner(), "Holder");
        RectTransform& hr = RectTransform::Of(holder);
        hr.Place({0.5f, 0.5f}, {800, 1000});
        group = &holder.AddComponent<VerticalLayoutGroup>();
        for (float h : {100.f, 200.f, 150.f}) {
            RectTransform& row =
                RectTransform::Of(CreateUiObject(holder, "Row" + std::to_string(rows.size())));
            row.SetSizeDelta({600, h});
            rows.push_back(&row);
        }
    }
    // Top edge of a row below the holder's top (in reference units).
    float TopOffset(RectTransform& row) {
        // y grows upwards, so a top edge is y plus height, and the holder's minus the row's is how
        // far down the row starts.
        Rect holder = RectTransform::Of(group->Owner()).ScreenRect();
        Rect r = row.ScreenRect();
        return (holder.y + holder.height) - (r.y + r.height);
    }

    // The group and row pointers below refer to objects in this app's runtime, so they are good
    // only as long as it lives.
    HeadlessApp app{0.01, 1080, 1920};
    VerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(VerticalLayout, StacksChildrenInOrderWithPaddingAndSpacing) {
    // The order is left, right, top, bottom.
    group->SetPadding({20, 0, 50, 0});
    group->SetSpacing(10);
    EXPECT_FLOAT_EQ(TopOffset(*rows[0]), 50);
    // 50 of padding, 100 of the first row and 10 of spacing; the next adds 200 and 10 to reach
    // 370.
    EXPECT_FLOAT_EQ(TopOffset(*rows[1]), 160);
    EXPECT_FLOAT_EQ(TopOffset(*rows[2]), 370);
    EXPECT_FLOAT_EQ(rows[0]->ScreenRect().x, 140 + 20);  // holder's left + left padding
    // Two gaps of 10 for three rows: spacing goes between rows, not after the last.
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 50 + 100 + 200 + 150 + 20);
}

TEST_F(VerticalLayout, FollowsSiblingOrderAndSkipsInactiveChildren) {
    rows[2]->Owner().SetAsFirstSibling();
    rows[0]->Owner().SetActive(false);
    app.Step();  // a change of the tree is seen from the next frame on
    EXPECT_FLOAT_EQ(TopOffset(*rows[2]), 0);
    // Row2 leads with its 150. Row0 is inactive and leaves no gap, so Row1 follows directly.
    EXPECT_FLOAT_EQ(TopOffset(*rows[1]), 150);
}

TEST_F(VerticalLayout, ControlsWidthAndAlignsTheStack) {
    group->SetPadding({40, 60, 0, 0});
    group->SetChildAlignment(ChildAlignment::MiddleCenter);
    // 450 of stack in 1000: 275 above it; 600 wide rows centred in the 700 inner width.
    EXPECT_FLOAT_EQ(TopOffset(*rows[0]), 275);
    // The inner width is 800 - 40 - 60 = 700, which leaves 50 on each side of a 600 wide row.
    EXPECT_FLOAT_EQ(rows[0]->ScreenRect().x, 140 + 40 + 50);
    // The group now sets the width itself: the rows take all 700 in place of their own 600 and
    // start at the left padding.
    group->SetControlChildWidth(true);
    EXPECT_FLOAT_EQ(rows[1]->Size().x, 700);
    EXPECT_FLOAT_EQ(rows[1]->ScreenRect().x, 140 + 40);
}

TEST_F(VerticalLayout, ContentSizeFitterGrowsTheHolderWithItsRows) {
    RectTransform& holder = RectTransform::Of(group->Owner());
    // With the pivot on the top edge the holder grows downwards as rows are added.
    holder.SetPivot({0.5f, 1});
    group->Owner().AddComponent<ContentSizeFitter>();
    group->SetSpacing(10);
    // 450 of rows and two gaps of 10; the 1000 set by the fixture no longer counts. Making a row
    // 100 higher then adds the same to the holder, with no frame in between.
    EXPECT_FLOAT_EQ(holder.Size().y, 470);
    rows[1]->SetSizeDelta({600, 300});
    EXPECT_FLOAT_EQ(holder.Size().y, 570);
}

}  // namespace
}  // namespace engine
