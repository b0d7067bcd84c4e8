/*
 * Checks how CollectWorldDrawables turns a scene and its camera into draw commands: their order,
 * their rectangles in screen pixels, what is left out, and what sprites, lines, texts and
 * preloaders contribute. The fixture owns a headless runtime with one camera. Its helpers collect
 * into a fresh list on each call, so a test can change the scene and collect again. Plain
 * rectangles carry their id in the red channel, and the order is read back from it.
 */
#include "engine/world/WorldDrawables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/DrawList.h"
#include "engine/core/Runtime.h"
#include "engine/world/ArtPreloader.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

using namespace engine;

namespace {

// The default screen is 1080 x 1920; at size 5 one world unit is 192 pixels.
constexpr float kPixelsPerUnit = 192;

class WorldDrawablesTest : public ::testing::Test {
protected:
    // A 1 x 1 plain rectangle whose red channel tells it apart in the draw list.
    SpriteRenderer& Rect1(int id, Vec2 at = {}, SceneObject* parent = nullptr) {
        auto* o = rt.CreateObject("Sprite" + std::to_string(id), parent);
        o->SetLocalPosition(at);
        auto& s = o->AddComponent<SpriteRenderer>();
        // A draw size is enough to be drawn without a sprite.
        s.drawSize = Vec2{1, 1};
        s.color = {float(id) / 100.f, 0, 0, 1};
        return s;
    }
    // Turns the red channel back into ids. An id of 7 is stored as 0.07, and adding 0.5 before the
    // cast rounds to the nearest number, so a product just under 7 does not become 6.
    std::vector<int> DrawnIds() {
        DrawList list;
        CollectWorldDrawables(rt, camera, list);
        std::vector<int> ids;
        for (auto& c : list.Commands()) ids.push_back(int(c.color.r * 100.f + 0.5f));
        return ids;
    }
    DrawList Collect() {
        DrawList list;
        CollectWorldDrawables(rt, camera, list);
        return list;
    }

    // The order of these members matters: rt refers into app, and the camera is created through
    // rt, so each must be initialized after the one above it.
    HeadlessApp app;
    Runtime& rt = app.GetRuntime();
    Camera& camera = rt.CreateObject("Camera")->AddComponent<Camera>();
};

using Ids = std::vector<int>;

TEST_F(WorldDrawablesTest, OrderedByLayerThenOrderThenHierarchy) {
    Rect1(1).SetSortingOrder(2);
    SpriteRenderer& tutorial = Rect1(2);
    tutorial.SetSortingLayer("Tutorial");
    tutorial.SetSortingOrder(-5);
    SpriteRenderer& parent = Rect1(3);
    auto& second = parent.Owner().AddComponent<SpriteRenderer>();  // same object, added later
    second.drawSize = Vec2{1, 1};
    second.color = {0.07f, 0, 0, 1};
    Rect1(4, {}, &parent.Owner()).SetSortingOrder(2);
    SpriteRenderer& last = Rect1(5);
    Rect1(6).SetSortingOrder(-1);
    // Id 6 leads with order -1, then 3, 7 and 5 share order 0, then 1 and 4 share order 2. Ties
    // follow the hierarchy, and two renderers on one object follow the order in which they were
    // added. Id 2 comes last in spite of its order of -5, because the layer is compared before the
    // order.
    EXPECT_EQ(DrawnIds(), (Ids{6, 3, 7, 5, 1, 4, 2}));

    // Moving 5 to the front changes its place only among the others of order 0; it still follows
    // 6.
    last.Owner().SetAsFirstSibling();
    EXPECT_EQ(DrawnIds(), (Ids{6, 5, 3, 7, 1, 4, 2}));
}

TEST_F(WorldDrawablesTest, SpritesLandOnScreenPixelsThatFollowTheZoomAndCamera) {
    Rect1(1, {1, 0});
    // Collects anew on each call, so every check sees the camera as it is at that moment.
    auto rectOf = [&] { return Collect().Commands().at(0).rect; };
    // The centre lies one unit right of the middle of the screen, at 540 + 192, and half of the
    // 192 pixel width is taken off to reach the left edge.
    EXPECT_EQ(rectOf(), (Rect{540 + 192 - 96, 960 - 96, 192, 192}));
    // Twice the orthographic size halves the scale to 96 pixels per unit.
    camera.orthographicSize = 10;
    EXPECT_EQ(rectOf(), (Rect{540 + 96 - 48, 960 - 48, 96, 96}));
    camera.Owner().SetPosition({1, 0});
    EXPECT_EQ(rectOf(), (Rect{540 - 48, 960 - 48, 96, 96}));
}

TEST_F(WorldDrawablesTest, OnlyWhatIsOnScreenAndShownIsCollected) {
    // The visible world at size 5 is 2.8125 units either side and 5 up and down.
    Rect1(1, {3.4f, 0});   // off the right edge
    // The left edge is at 3.2 - 0.5 = 2.7, inside 2.8125, while the first rectangle starts at 3.4
    // - 0.5 = 2.9 and misses the screen.
    Rect1(2, {3.2f, 0});   // its left part is on screen
    // The top edge is at -5.6 + 0.5 = -5.1, just under the visible -5.
    Rect1(3, {0, -5.6f});  // below
    // This and the next two are hidden in different ways: an inactive object, a disabled component
    // and a colour with no alpha.
    Rect1(4).Owner().SetActive(false);
    Rect1(5).SetEnabled(false);
    Rect1(6).color.a = 0;
    SpriteRenderer& hiddenArea = Rect1(7);
    Rect1(8, {}, &hiddenArea.Owner());
    // A zero scale hides the children too, so neither 7 nor 8 may appear.
    hiddenArea.Owner().SetLocalScale(0);
    Rect1(9).drawSize.reset();  // no sprite and no size: nothing to draw
    EXPECT_EQ(DrawnIds(), (Ids{2}));

    // The view now reaches 3.8125 to the right and -6 down, which brings in 1 and 3 while 2 stays
    // visible.
    camera.Owner().SetPosition({1, -1});
    EXPECT_EQ(DrawnIds(), (Ids{1, 2, 3}));
}

TEST_F(WorldDrawablesTest, LinesInWorldOrLocalPointsWithPixelWidths) {
    auto* chart = rt.CreateObject("Chart");
    // The chart is moved and scaled so that world points and local points give different results.
    chart->SetLocalPosition({1, 1});
    chart->SetLocalScale(2);
    auto& line = chart->AddComponent<LineRenderer>();
    line.points = {{0, 0}, {0, -1}, {2, -1}};
    line.startWidth = 0.1f;
    line.endWidth = 0.2f;
    line.startColor = Color::FromRgb(0x8FA3B8);
    line.endColor = Color::White();

    DrawList list = Collect();
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawCommand& c = list.Commands()[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Line);
    // World points ignore the chart's position and scale, and the widths below ignore its scale as
    // well. Screen y grows upwards here, so a world y of -1 lands at 960 - 192.
    EXPECT_EQ(c.points, (std::vector<Vec2>{{540, 960}, {540, 960 - 192}, {540 + 384, 960 - 192}}));
    EXPECT_FLOAT_EQ(c.startWidth, 0.1f * kPixelsPerUnit);
    EXPECT_FLOAT_EQ(c.endWidth, 0.2f * kPixelsPerUnit);
    EXPECT_EQ(c.startColor, line.startColor);
    EXPECT_EQ(c.endColor, Color::White());

    line.useWorldSpace = false;  // now (1,1) + 2 * point
    list = Collect();
    ASSERT_EQ(list.Commands().size(), 1u);
    // The last point is (1, 1) + 2 * (2, -1) = (5, -1).
    EXPECT_EQ(list.Commands()[0].points.back(), (Vec2{540 + 5 * 192, 960 - 192}));

    line.useWorldSpace = true;
    // One zero axis is enough to hide the line, even though its points do not use the scale.
    chart->SetLocalScale({2, 0});  // world points, but the area is hidden
    EXPECT_TRUE(Collect().Commands().empty());
    // The scale is restored so that the two empty results that follow come from the points alone.
    chart->SetLocalScale(2);
    line.points = {{20, 0}, {30, 0}};  // off screen
    EXPECT_TRUE(Collect().Commands().empty());
    line.points = {{0, 0}};  // a single point draws nothing
    EXPECT_TRUE(Collect().Commands().empty());
}

TEST_F(WorldDrawablesTest, WorldTextScalesWithZoomAndObjectButKeepsItsVersion) {
    auto* figure = rt.CreateObject("Figure");
    auto* label = figure->CreateChild("Name");
    label->SetLocalPosition({0, -1});
    auto& text = label->AddComponent<WorldText>();
    text.text = "Ada Lovelace\nArt Teacher";
    text.fontSize = 0.25f;
    text.size = {2.4f, 0.6f};

    DrawList list = Collect();
    ASSERT_EQ(list.Commands().size(), 1u);
    DrawCommand c = list.Commands()[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(c.runs, (std::vector<TextRun>{TextRun{"Ada Lovelace\nArt Teacher", text.color}}));
    EXPECT_EQ(c.color, Color::White());  // the tint over the run: the colour is not applied twice
    EXPECT_FLOAT_EQ(c.fontSize, 0.25f * kPixelsPerUnit);
    // The box is centred on the label at (0, -1), so its left edge is at -2.4/2 = -1.2 and its
    // lower edge at -1 - 0.6/2 = -1.3.
    EXPECT_NEAR(c.rect.x, 540 - 1.2f * kPixelsPerUnit, 1e-3);
    EXPECT_NEAR(c.rect.y, 960 - 1.3f * kPixelsPerUnit, 1e-3);
    EXPECT_NEAR(c.rect.width, 2.4f * kPixelsPerUnit, 1e-3);
    EXPECT_EQ(c.hAlign, HAlign::Center);
    EXPECT_NE(c.cacheKey & (std::uint64_t(1) << 63), 0u);

    // A pop and a zoom change the pixel size, not the content.
    figure->SetLocalScale(1.2f);
    camera.orthographicSize = 10;
    DrawCommand popped = Collect().Commands().at(0);
    // At size 10 a unit is 96 pixels, and the parent's scale of 1.2 multiplies the font size as
    // well.
    EXPECT_FLOAT_EQ(popped.fontSize, 0.25f * 1.2f * 96);
    EXPECT_EQ(popped.cacheKey, c.cacheKey);
    EXPECT_EQ(popped.contentVersion, c.contentVersion);

    text.text = "Ada Lovelace\nHead Teacher";
    EXPECT_NE(Collect().Commands().at(0).contentVersion, c.contentVersion);
    // Read again here because the text has just changed, so the next comparison shows the effect
    // of the runs alone.
    std::uint64_t before = text.ContentVersion();
    text.runs = {{"$2.5", Color::FromRgb(0x2EAA4A)}, {"/s", Color::Black()}};
    EXPECT_NE(text.ContentVersion(), before);
    // Once runs are set they are drawn in place of the plain text.
    EXPECT_EQ(Collect().Commands().at(0).runs, text.runs);
    text.color.a = 0.5f;  // a fade of the label reaches its runs through the tint
    EXPECT_EQ(Collect().Commands().at(0).color, (Color{1, 1, 1, 0.5f}));

    auto& other = rt.CreateObject("Other")->AddComponent<WorldText>();
    EXPECT_NE(other.CacheKey(), text.CacheKey());
    other.text = "";  // empty labels draw nothing
    EXPECT_EQ(Collect().Commands().size(), 1u);
}

TEST_F(WorldDrawablesTest, NineSliceSpritesKeepTheirBordersInWorldUnits) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = "/art/panel.svg";
    sprite->pixelWidth = sprite->pixelHeight = 120;
    sprite->pixelsPerUnit = 100;
    sprite->border = {40, 40, 40, 40};
    auto* o = rt.CreateObject("Panel");
    o->SetLocalScale({2, 3});
    auto& panel = o->AddComponent<SpriteRenderer>();
    panel.sprite = sprite;
    panel.drawSize = Vec2{4, 1};

    DrawCommand c = Collect().Commands().at(0);
    EXPECT_TRUE(c.sliced);
    EXPECT_EQ(c.sprite, sprite);
    // At scale 1 a sprite pixel covers 192/100 = 1.92 screen pixels. The object is scaled by 2 and
    // 3, and the smaller factor gives 3.84, so the borders are not distorted by the uneven scale.
    EXPECT_FLOAT_EQ(c.sliceScale, kPixelsPerUnit / 100 * 2);  // the smaller scale
    // The draw size of 4 is doubled by the object's x scale, which makes 8 units.
    EXPECT_FLOAT_EQ(c.rect.width, 8 * kPixelsPerUnit);

    // The renderer shares this sprite, so clearing the border here reaches the next collect
    // without touching the renderer.
    sprite->border = {};
    EXPECT_FALSE(Collect().Commands().at(0).sliced);
}

TEST_F(WorldDrawablesTest, AppendsAfterWhatTheListHoldsWithTheBackgroundFirst) {
    Rect1(1);
    // The other tests leave this colour alone and get no background command; setting it adds one
    // that covers the screen.
    camera.backgroundColor = Color::FromRgb(0xEAF6FF);
    DrawList list;
    DrawCommand earlier;
    earlier.color = Color::Black();
    list.Add(earlier);
    CollectWorldDrawables(rt, camera, list);
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.Commands()[0].color, Color::Black());
    EXPECT_EQ(list.Commands()[1].color, camera.backgroundColor);
    EXPECT_EQ(list.Commands()[1].rect, (Rect{0, 0, 1080, 1920}));
    EXPECT_EQ(list.Commands()[2].rect.width, kPixelsPerUnit);
}

TEST_F(WorldDrawablesTest, APreloaderHandsOverItsHiddenTargetAsPreparesOnly) {
    Rect1(1);
    SceneObject* area = rt.CreateObject("Area");
    Rect1(2, {1, 0}, area).SetSortingOrder(5);
    Rect1(3, {-1, 0}, area);
    // This child is inactive in its own right, so it stays out even though the preloader looks
    // past its area being inactive.
    SceneObject* hidden = Rect1(4, {0, 1}, area).Owner().CreateChild("Hidden");
    hidden->AddComponent<SpriteRenderer>().drawSize = Vec2{1, 1};
    hidden->SetActive(false);
    Rect1(5, {50, 0}, area);  // off screen
    // Deactivated only after it is filled, so the area is not drawn, yet its contents can still be
    // prepared.
    area->SetActive(false);
    auto& preloader = rt.CreateObject("Loading")->AddComponent<ArtPreloader>();
    preloader.target = area;

    DrawList list = Collect();
    ASSERT_EQ(list.Commands().size(), 1u) << "the hidden area is not drawn";
    std::vector<int> prepared;
    for (auto& c : list.Prepares()) prepared.push_back(int(c.color.r * 100.f + 0.5f));
    // In draw order, where the camera would show them; what stays hidden inside is left out.
    EXPECT_EQ(prepared, (Ids{3, 4, 2}));
    // Id 3 is centred at x = -1 and one unit wide, so its left edge is 1.5 units left of the
    // middle of the screen.
    EXPECT_EQ(list.Prepares()[0].rect.x, 1080 / 2 - 1.5f * kPixelsPerUnit);

    // Disabling either the component or its object stops the preparing, and each is restored
    // before the next check so that only one cause is tested at a time.
    preloader.SetEnabled(false);
    EXPECT_TRUE(Collect().Prepares().empty());
    preloader.SetEnabled(true);
    preloader.Owner().SetActive(false);
    EXPECT_TRUE(Collect().Prepares().empty());
    preloader.Owner().SetActive(true);
    rt.Destroy(area);
    app.Step();
    EXPECT_TRUE(Collect().Prepares().empty()) << "a target that is gone prepares nothing";
}

TEST_F(WorldDrawablesTest, ListsDrawTheSameUntilACommandChanges) {
    SpriteRenderer& s = Rect1(1);
    DrawList a = Collect(), b = Collect();
    EXPECT_TRUE(a.DrawsSameAs(b));
    b.AddPrepare(a.Commands()[0]);
    EXPECT_TRUE(a.DrawsSameAs(b)) << "what a list prepares is not drawn";
    // A hundredth of a unit is 1.92 pixels, and a shift that small must already count as a change.
    s.Owner().SetLocalPosition({0.01f, 0});
    EXPECT_FALSE(a.DrawsSameAs(Collect()));
    // Back at the origin, so that only the alpha differs from the first list.
    s.Owner().SetLocalPosition({});
    s.color.a = 0.5f;
    EXPECT_FALSE(a.DrawsSameAs(Collect()));
}

}  // namespace
