/*
 * Builds small scenes, collects their draw list and checks the commands that come out: their
 * order, colours, clips, text fields and content versions. Each test makes canvases, boxes and
 * labels with the fixture's helpers, then calls Collect, which fills the fixture's one DrawList
 * from the runtime. Apart from one app.Step in the content version test, changes are collected at
 * once, with no frame in between. Command rectangles and font sizes are in screen pixels, so the
 * tests that halve the screen expect halved numbers.
 */
#include "UiFixture.h"
#include "UiTestPrint.h"
#include "engine/core/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawCollector.h"
#include "engine/ui/Effects.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

class DrawListTest : public UiTest {
protected:
    // The reference points into the fixture's own list, which the next call fills afresh; tests
    // that look at several fields therefore keep a copy in a local cmds.
    const std::vector<DrawCommand>& Collect() {
        CollectDrawList(Rt(), list);
        return list.Commands();
    }
    // The colours of the image commands, in order, to tell the boxes apart.
    std::vector<Color> ImageColors() {
        // A world sprite also arrives as an Image command, so its colour is in this list too; text
        // commands are left out.
        std::vector<Color> out;
        for (auto& c : Collect())
            if (c.kind == DrawCommand::Kind::Image) out.push_back(c.color);
        return out;
    }
    DrawList list;
};

const Color kA = Color::FromRgb(0xAA0000);
const Color kB = Color::FromRgb(0x00BB00);
const Color kC = Color::FromRgb(0x0000CC);
const Color kD = Color::FromRgb(0xDDDDDD);

TEST_F(DrawListTest, WorldFirstThenCanvasesBySortingThenHierarchy) {
    SceneObject* cam = Rt().CreateObject("Main Camera");
    cam->AddComponent<Camera>();
    SceneObject* ground = Rt().CreateObject("Ground");
    auto& sprite = ground->AddComponent<SpriteRenderer>();
    sprite.drawSize = Vec2{4, 4};
    sprite.color = kD;
    // Top is made before Low, so creation order alone would give the wrong answer and the sorting
    // order has to decide.
    Canvas& top = MakeCanvas("Top", 10);
    Canvas& low = MakeCanvas("Low", 0);
    Box(top.Owner(), "InTop", {0, 0, 100, 100}, kC);
    Image& panel = Box(low.Owner(), "Panel", {0, 0, 500, 500}, kA);
    Box(panel.Owner(), "Child", {0, 0, 100, 100}, kB);
    // The sprite kD comes first, then Low (order 0) with the panel kA before its child kB, then
    // Top (order 10) with kC.
    EXPECT_EQ(ImageColors(), (std::vector<Color>{kD, kA, kB, kC}));
    // An override canvas inside the low canvas sorts on its own.
    auto& lifted = panel.Owner().AddComponent<Canvas>();
    lifted.SetOverrideSorting(true);
    // 20 beats Top's 10, so the panel and the child beneath it move together behind kC in the
    // list.
    lifted.SetSortingOrder(20);
    EXPECT_EQ(ImageColors(), (std::vector<Color>{kD, kC, kA, kB}));
    // The order of 20 stays set but stops counting, and the panel falls back to its place in Low.
    lifted.SetOverrideSorting(false);
    EXPECT_EQ(ImageColors(), (std::vector<Color>{kD, kA, kB, kC}));
}

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesAndHiddenThingsDrawNothing) {
    Canvas& c = MakeCanvas("Canvas");
    Image& panel = Box(c.Owner(), "Panel", {0, 0, 500, 500}, Color(1, 1, 1, 0.8f));
    Text& label = CreateText(panel.Owner(), "Label", "Hi");
    RectTransform::Of(label.Owner()).SetSizeDelta({200, 50});
    auto& group = panel.Owner().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    auto cmds = Collect();
    ASSERT_EQ(cmds.size(), 2u);
    // The panel's own 0.8 times the group's 0.5.
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.5f) << "a label's fade is its tint";
    EXPECT_EQ(cmds[1].runs[0].color, label.GetColor()) << "the runs keep the label's colour";
    group.SetAlpha(0);
    EXPECT_TRUE(Collect().empty());
    group.SetAlpha(1);
    // The scale sits on the panel only; the label vanishes with it because it is a child.
    panel.Owner().SetLocalScale(0.f);
    EXPECT_TRUE(Collect().empty());
    panel.Owner().SetLocalScale(1.f);
    // With the label inactive, the panel is the last thing that could draw, so the empty list
    // shows that a fully clear image yields no command.
    label.Owner().SetActive(false);
    panel.SetColor(Color::Clear());
    EXPECT_TRUE(Collect().empty());
}

TEST_F(DrawListTest, LabelsDrawInScreenPixelsWithTheirEffects) {
    Screen::SetSize(540, 960);  // half the reference: half a pixel per unit
    Canvas& c = MakeCanvas("Canvas");
    Text& label = CreateText(c.Owner(), "Title", "<color=#FFFFFF>Life</color> event", 56);
    RectTransform::Of(label.Owner()).Place({0.5f, 0.5f}, {800, 100});
    label.SetWeight(FontWeight::Black);
    label.SetAlignment(HAlign::Center, VAlign::Top);
    auto& outline = label.Owner().AddComponent<Outline>();
    outline.SetEffectColor(kA);
    outline.SetEffectDistance({4, -4});
    auto& shadow = label.Owner().AddComponent<Shadow>();
    shadow.SetEffectDistance({0, -8});
    auto cmds = Collect();
    // Outline and shadow add no commands of their own; they travel as fields of the one text
    // command.
    ASSERT_EQ(cmds.size(), 1u);
    const DrawCommand& t = cmds[0];
    EXPECT_EQ(t.kind, DrawCommand::Kind::Text);
    // 56 units at half a pixel per unit are 28 pixels; the width of 800, the outline distance of 4
    // and the shadow offset of -8 are halved the same way below.
    EXPECT_FLOAT_EQ(t.fontSize, 28);
    EXPECT_FLOAT_EQ(t.rect.width, 400);
    EXPECT_EQ(t.runs,
              (std::vector<TextRun>{{"Life", Color::White()}, {" event", label.GetColor()}}));
    EXPECT_EQ(t.weight, FontWeight::Black);
    EXPECT_EQ(t.vAlign, VAlign::Top);
    EXPECT_TRUE(t.hasOutline);
    EXPECT_EQ(t.outlineColor, kA);
    EXPECT_FLOAT_EQ(t.outlineWidth, 2);
    EXPECT_TRUE(t.hasShadow);
    EXPECT_EQ(t.shadowOffset, Vec2(0, -4));
    EXPECT_EQ(t.cacheKey, label.CacheKey());
}

TEST_F(DrawListTest, TheContentVersionChangesOnlyWithWhatTheLabelShows) {
    Canvas& c = MakeCanvas("Canvas");
    Text& label = CreateText(c.Owner(), "Count", "Clicks: 0");
    RectTransform::Of(label.Owner()).SetSizeDelta({400, 80});
    // The label is the first and only drawn thing while this is in use, so at(0) is its command;
    // at would throw if the label stopped drawing.
    auto version = [&] { return Collect().at(0).contentVersion; };
    std::uint64_t v0 = version();
    // A fade, a scale and a passing frame change how the label is placed or tinted, not its
    // content, so the version has to hold still.
    auto& group = c.Owner().AddComponent<CanvasGroup>();
    group.SetAlpha(0.3f);
    label.Owner().SetLocalScale(1.2f);  // a pop
    app.Step();
    EXPECT_EQ(version(), v0);
    label.SetText("Clicks: 0");
    EXPECT_EQ(version(), v0) << "the same text again";
    label.SetText("Clicks: 1");
    std::uint64_t v1 = version();
    EXPECT_NE(v1, v0);
    label.SetColor(kB);
    std::uint64_t v2 = version();
    EXPECT_NE(v2, v1);
    // The effect is part of the label's content: adding it changes the version though text and
    // colour stay the same.
    label.Owner().AddComponent<Outline>();
    EXPECT_NE(version(), v2);
    EXPECT_NE(CreateText(c.Owner(), "Other", "x").CacheKey(), label.CacheKey());
}

TEST_F(DrawListTest, MasksClipTheirSubtree) {
    Canvas& c = MakeCanvas("Canvas");
    Image& viewport = Box(c.Owner(), "Viewport", {100, 200, 300, 400}, kA);
    viewport.Owner().AddComponent<RectMask>();
    Image& inner = Box(viewport.Owner(), "Inner", {50, 50, 100, 100}, kC);
    // Inner starts at x 150 on the screen, so this row runs to 950, well past the mask's right
    // edge at 400.
    Box(inner.Owner(), "Row", {0, 0, 800, 10}, kB);
    Box(c.Owner(), "Outside", {0, 0, 10, 10}, kD);
    auto cmds = Collect();
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_FALSE(cmds[0].hasClip) << "the viewport itself is not clipped";
    // Commands 1 and 2 are Inner and Row: a child and a grandchild of the mask get the same clip,
    // which is the mask's whole rectangle.
    for (int i : {1, 2}) {
        EXPECT_TRUE(cmds[i].hasClip);
        EXPECT_EQ(cmds[i].clip, (Rect{100, 200, 300, 400}));
    }
    EXPECT_FALSE(cmds[3].hasClip);
}

TEST_F(DrawListTest, SlicedAndFilledImages) {
    Screen::SetSize(540, 960);
    Canvas& c = MakeCanvas("Canvas");
    auto panelSprite = std::make_shared<Sprite>();
    panelSprite->pixelWidth = panelSprite->pixelHeight = 120;
    panelSprite->border = {40, 40, 40, 40};
    Image& panel = Box(c.Owner(), "Panel", {0, 0, 920, 600});
    panel.SetSprite(panelSprite);
    panel.SetType(ImageType::Sliced);
    Image& bar = Box(c.Owner(), "Bar", {0, 1000, 800, 40});
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.25f);
    auto cmds = Collect();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_TRUE(cmds[0].sliced);
    // At 0.5 a border of 40 sprite pixels takes up 20 screen pixels.
    EXPECT_FLOAT_EQ(cmds[0].sliceScale, 0.5f) << "one border pixel per canvas unit";
    EXPECT_EQ(cmds[0].rect, (Rect{0, 0, 460, 300}));
    EXPECT_TRUE(cmds[1].hasClip);
    // The whole bar would be 400 pixels wide here; a fill of 0.25 is expressed as a clip that
    // keeps the left 100.
    EXPECT_EQ(cmds[1].clip, (Rect{0, 500, 100, 20}));
    // An empty bar yields no command at all, rather than one with a clip of no width, so only the
    // panel is left.
    bar.SetFillAmount(0);
    EXPECT_EQ(Collect().size(), 1u);
}

}  // namespace
}  // namespace engine
