// The walk remembers the order of the root canvases and which components each object
// has; every change of the tree or of the components must still show in the next look.
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

const Vec2 kCentre{540, 960};
const Rect kMiddle{440, 860, 200, 200};

class FrameWalk : public UiTest {
protected:
    // A canvas on the default order with one box in the middle named after it.
    Canvas& Covering(const std::string& name, SceneObject* parent = nullptr) {
        Canvas& c = MakeCanvas(name, 0, parent);
        Box(c.Owner(), "In" + name, kMiddle);
        return c;
    }
};

TEST_F(FrameWalk, EqualCanvasesStayInTreeOrderThroughEveryChangeOfTheTree) {
    Canvas& a = Covering("A");
    Canvas& b = Covering("B");
    Canvas& c = Covering("C");
    app.Step();
    EXPECT_EQ(HitName(kCentre), "InC");
    a.Owner().SetAsLastSibling();
    EXPECT_EQ(HitName(kCentre), "InA");
    // Woken again, C registers after the others: its place in the tree still decides.
    c.SetEnabled(false);
    app.Step();
    EXPECT_EQ(HitName(kCentre), "InA");
    c.SetEnabled(true);
    app.Step();
    EXPECT_EQ(HitName(kCentre), "InA");
    c.Owner().SetAsLastSibling();
    EXPECT_EQ(HitName(kCentre), "InC");
    SceneObject* area = Rt().CreateObject("Area");
    b.Owner().SetParent(area);
    app.Step();
    EXPECT_EQ(HitName(kCentre), "InB") << "moved under a later object";
    Rt().Destroy(area);
    app.Step();
    EXPECT_EQ(HitName(kCentre), "InC");
    Covering("D");
    EXPECT_EQ(HitName(kCentre), "InD");
}

TEST_F(FrameWalk, CanvasesKeptAcrossLoadsSortAmongTheSceneByTheirPlaces) {
    // Persistent root: First, P. Scene: Area with X, S. Keys: P (1), S (0, 1).
    SceneObject* first = Rt().CreateObject("First");
    Rt().KeepAcrossLoads(first);
    Canvas& p = Covering("P");
    Rt().KeepAcrossLoads(&p.Owner());
    SceneObject* area = Rt().CreateObject("Area");
    area->CreateChild("X");
    Covering("S", area);
    app.Step();
    EXPECT_EQ(HitName(kCentre), "InP");
    p.Owner().SetParent(first);  // (0, 0): now before S
    app.Step();
    EXPECT_EQ(HitName(kCentre), "InS");
}

TEST_F(FrameWalk, ComponentsAddedAndRemovedAreSeenByTheWalkAndTheLayout) {
    Canvas& back = Covering("Back");
    Canvas& front = MakeCanvas("Front", 1);
    Image& panel = Box(front.Owner(), "Panel", kMiddle);
    app.Step();
    EXPECT_EQ(HitName(kCentre), "Panel");
    // A raycaster replaced by another, unseen in between: as many components as before.
    Rt().Destroy(front.Owner().GetComponent<GraphicRaycaster>());
    app.Step();
    front.Owner().AddComponent<GraphicRaycaster>();
    EXPECT_EQ(HitName(kCentre), "Panel");
    // And by something else: no raycaster.
    Rt().Destroy(front.Owner().GetComponent<GraphicRaycaster>());
    app.Step();
    front.Owner().AddComponent<CanvasGroup>();
    EXPECT_EQ(HitName(kCentre), "InBack");
    panel.SetEnabled(false);
    EXPECT_EQ(HitName(kCentre), "InBack");

    // A layout group added to an object already laid out stacks its rows by the next
    // frame's layout alone (the scene transforms are read without asking the rectangles).
    SceneObject& holder = CreateUiObject(back.Owner(), "Holder");
    RectTransform::Of(holder).Place({0.5f, 0.5f}, {800, 1000});
    RectTransform::Of(CreateUiObject(holder, "Row0")).SetSizeDelta({600, 100});
    SceneObject& row1 = CreateUiObject(holder, "Row1");
    RectTransform::Of(row1).SetSizeDelta({600, 200});
    app.Step();
    EXPECT_FLOAT_EQ(row1.LocalPosition().y, 0);
    holder.AddComponent<VerticalLayoutGroup>();
    app.Step();
    EXPECT_FLOAT_EQ(row1.LocalPosition().y, 500 - 100 - 100) << "below the first row";
}

TEST_F(FrameWalk, EveryPartOfAnObjectWithManyIsSeen) {
    Covering("Back");
    Canvas& front = MakeCanvas("Front", 1);
    SceneObject& panel = Box(front.Owner(), "Panel", kMiddle).Owner();
    panel.AddComponent<Canvas>();
    panel.AddComponent<GraphicRaycaster>();
    panel.AddComponent<RectMask>();
    auto& group = panel.AddComponent<CanvasGroup>();  // its sixth UI part
    app.Step();
    EXPECT_EQ(HitName(kCentre), "Panel");
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitName(kCentre), "InBack");
}

TEST_F(FrameWalk, TheFramesLayoutIsWhatEachRectangleGivesWhenAskedAlone) {
    // Every kind of parent the walk hands down: a canvas, a panel, a stacking list that
    // grows with its rows, a canvas inside, an object without a rectangle.
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = CreateUiObject(canvas.Owner(), "Panel");
    RectTransform::Of(panel).Place({0.5f, 0.5f}, {800, 1200}, {20, -30});
    SceneObject& list = CreateUiObject(panel, "List");
    RectTransform::Of(list).Place({0.5f, 1}, {600, 0}, {0, -50}, {0.5f, 1});
    auto& stack = list.AddComponent<VerticalLayoutGroup>();
    stack.SetPadding({10, 10, 20, 5});
    stack.SetSpacing(8);
    stack.SetControlChildHeight(true);
    list.AddComponent<ContentSizeFitter>();
    for (int i = 0; i < 4; ++i) {
        SceneObject& row = CreateUiObject(list, "Row" + std::to_string(i));
        RectTransform::Of(row).SetSizeDelta({500, 80.f + 10.f * float(i)});
        RectTransform::Of(CreateUiObject(row, "Icon")).Stretch(4, 6, 300, 2);
    }
    list.Child(1)->AddComponent<LayoutElement>().SetPreferredHeight(120);
    list.Child(2)->SetActive(false);
    SceneObject& lifted = CreateUiObject(panel, "Lifted");
    RectTransform::Of(lifted).Stretch(30, 40, 50, 600);
    lifted.AddComponent<Canvas>().SetOverrideSorting(true);
    RectTransform::Of(CreateUiObject(lifted, "Badge")).Place({1, 1}, {90, 90}, {-10, -10}, {1, 1});
    SceneObject* bare = panel.CreateChild("Bare");
    bare->SetLocalPosition({15, 25});
    RectTransform::Of(CreateUiObject(*bare, "Free")).SetSizeDelta({70, 30});

    std::vector<RectTransform*> rects;
    auto collect = [&](auto& self, SceneObject& o) -> void {
        if (auto* r = o.GetComponent<RectTransform>(); r && o.ActiveInHierarchy()) rects.push_back(r);
        for (std::size_t i = 0; i < o.ChildCount(); ++i) self(self, *o.Child(i));
    };
    collect(collect, canvas.Owner());
    for (int i = 0; i < 3; ++i) app.Step();
    // As the frame's walk left them...
    struct Laid {
        Vec2 position;
        Rect rect;
    };
    std::vector<Laid> byWalk;
    for (RectTransform* r : rects) byWalk.push_back({r->Owner().LocalPosition(), r->LocalRect()});
    // ...and as each rectangle lays itself out when asked, the deepest first.
    RectTransform::MarkLayoutDirty();
    for (std::size_t i = rects.size(); i-- > 0;) rects[i]->LocalRect();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const std::string name = rects[i]->Owner().Path();
        EXPECT_EQ(rects[i]->Owner().LocalPosition(), byWalk[i].position) << name;
        EXPECT_TRUE(rects[i]->LocalRect() == byWalk[i].rect) << name;
    }
    EXPECT_FLOAT_EQ(RectTransform::Of(list).Size().y, 20 + 80 + 8 + 120 + 8 + 110 + 5);
}

}  // namespace
}  // namespace engine
