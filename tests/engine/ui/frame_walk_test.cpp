// The walk remembers the order of the root canvases and which components each object
// has; every change of the tree or of the components must still show in the next look.
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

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

}  // namespace
}  // namespace engine
