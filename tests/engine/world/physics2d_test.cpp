/*
 * Checks which collider a point query finds in a small scene built for each test. The fixture's
 * helper places box colliders, and the tests then move, scale, sort, disable or destroy objects
 * and query the same point again. No step is run between a change and the next query, so results
 * must follow the scene's current state. Where colliders overlap, sorting decides first and
 * hierarchy order second.
 */
#include "engine/world/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Runtime.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"

using namespace engine;

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    // A box collider on a new object at `at` under `parent` (the scene root when null).
    BoxCollider2D& Box(const char* name, Vec2 at, Vec2 size, SceneObject* parent = nullptr) {
        auto* o = rt.CreateObject(name, parent);
        // Local, so a parent's position and scale also act on the box.
        o->SetLocalPosition(at);
        auto& box = o->AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }
    SceneObject* HitObject(Vec2 p) { return Physics2D::OverlapPoint(p).object; }

    HeadlessApp app;
    // Bound to the app above, which must therefore be declared first.
    Runtime& rt = app.GetRuntime();
};

TEST_F(Physics2DTest, PointQueryReturnsTheColliderItsObjectAndTag) {
    auto& box = Box("TapArea", {2, 3}, {2, 1});
    box.Owner().SetTag("PlayerTapArea");

    // The box is centred on its object and spans x 1 to 3 and y 2.5 to 3.5.
    RaycastHit2D hit = Physics2D::Raycast({2.9f, 3.4f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &box);
    EXPECT_EQ(hit.object, &box.Owner());
    EXPECT_EQ(hit.tag, "PlayerTapArea");

    EXPECT_TRUE(Physics2D::Raycast({3, 3.5f}));  // the edge counts
    // The first three points lie 0.01 outside the right, top and left edges; the last is the
    // centre with both signs flipped.
    for (Vec2 miss : {Vec2{3.01f, 3}, Vec2{2, 3.51f}, Vec2{0.99f, 3}, Vec2{-2, -3}})
        EXPECT_FALSE(Physics2D::Raycast(miss)) << miss.x << "," << miss.y;
}

TEST_F(Physics2DTest, CollidersFollowWorldPositionScaleAndOffset) {
    auto* parent = rt.CreateObject("Chart");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale(2);
    auto& box = Box("Box", {1, 0}, {1, 1}, parent);  // world centre 12, 2 x 2 wide
    box.offset = {0, 1};                             // scaled too: centre at y 2
    // A Rect starts at its minimum corner: centre (12, 2) less half of the 2 by 2 size gives (11,
    // 1).
    EXPECT_EQ(box.Bounds(), (Rect{11, 1, 2, 2}));
    EXPECT_TRUE(Physics2D::Raycast({12.9f, 2.9f}));
    // Without the offset the box would span y -1 to 1 and this point would hit.
    EXPECT_FALSE(Physics2D::Raycast({12, 0.5f}));

    auto* round = rt.CreateObject("Round", parent);
    // With the parent's scale of 2 this makes 2 by 3 in the world, and the circle takes the
    // larger.
    round->SetLocalScale({1, 1.5f});
    auto& circle = round->AddComponent<CircleCollider2D>();
    circle.radius = 1;  // radius 3 under the larger scale
    EXPECT_EQ(Physics2D::Raycast({10, 2.9f}).collider, &circle);
    // About 3.1 from the circle's centre at (10, 0), so outside its radius of 3 though within its
    // bounding square.
    EXPECT_EQ(Physics2D::Raycast({12.9f, 1.1f}).collider, &box);  // outside the circle
    EXPECT_FALSE(Physics2D::Raycast({10, 3.1f}));
}

TEST_F(Physics2DTest, TopmostByTheSortingOfTheRendererAboveTheCollider) {
    // Two figures overlapping; the tap areas are children without renderers, so each
    // takes the sorting of its figure's sprite.
    auto figure = [&](const char* name, const char* layer, int order) {
        auto* f = rt.CreateObject(name);
        auto& sprite = f->AddComponent<SpriteRenderer>();
        sprite.SetSortingLayer(layer);
        sprite.SetSortingOrder(order);
        // Returns the tap area and not the figure, which is why the figure is reached through
        // Parent() further down.
        return &Box("TapArea", {0, 0}, {2, 2}, f).Owner();
    };
    SceneObject* front = figure("Front", "Default", 5);
    SceneObject* back = figure("Back", "Default", 1);
    EXPECT_EQ(HitObject({0, 0}), front);

    SceneObject* tutorial = figure("Tutorial", "Tutorial", -10);  // a layer above wins
    EXPECT_EQ(HitObject({0, 0}), tutorial);

    // Each of the three ways to drop out is used once: an inactive parent, a disabled collider and
    // an inactive object.
    tutorial->Parent()->SetActive(false);
    front->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(HitObject({0, 0}), back);
    back->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}));
}

TEST_F(Physics2DTest, EqualSortingGoesToTheLaterInHierarchyOrder) {
    auto* parent = rt.CreateObject("Parent");
    auto& parentBox = parent->AddComponent<BoxCollider2D>();
    auto& first = Box("First", {0, 0}, {1, 1}, parent);
    auto& second = Box("Second", {0, 0}, {1, 1}, parent);
    EXPECT_EQ(Physics2D::Raycast({0, 0}).collider, &second);
    // Swaps the siblings without creating anything, which shows that hierarchy order counts and
    // not creation order.
    second.Owner().SetAsFirstSibling();
    EXPECT_EQ(Physics2D::Raycast({0, 0}).collider, &first);
    first.SetEnabled(false);
    second.SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}).collider, &parentBox);  // children come after
}

TEST_F(Physics2DTest, NothingUnderAnAreaScaledToZeroIsHit) {
    auto* area = rt.CreateObject("MainArea");
    auto& box = Box("Figure", {0, 0}, {2, 2}, area);
    area->SetLocalScale(0);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}));
    // One flat axis is enough. The point lies on the collapsed box, and since edges count as hits,
    // an empty area has to be ruled out separately.
    area->SetLocalScale({1, 0});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}));
    area->SetLocalScale(1);
    EXPECT_EQ(Physics2D::Raycast({0, 0}).collider, &box);
}

TEST_F(Physics2DTest, ObjectsKeptAcrossLoadsAreQueriedToo) {
    auto& box = Box("Kept", {0, 0}, {1, 1});
    rt.KeepAcrossLoads(&box.Owner());
    EXPECT_EQ(Physics2D::Raycast({0, 0}).collider, &box);
}

}  // namespace

namespace {

TEST_F(Physics2DTest, AnObjectDestroyedThisFrameIsNoLongerHit) {
    auto& back = Box("Back", {0, 0}, {4, 4});
    auto& figure = Box("Figure", {0, 0}, {2, 2});
    auto* child = rt.CreateObject("Badge", &figure.Owner());
    child->AddComponent<BoxCollider2D>().size = {1, 1};
    // All three boxes cover this point with equal sorting, and the child comes last in the
    // hierarchy.
    EXPECT_EQ(HitObject({0, 0}), child);
    // The child must vanish from queries along with its parent, or the next check would still find
    // the badge instead of the box behind.
    Destroy(&figure.Owner());  // takes effect at the end of the frame
    EXPECT_EQ(HitObject({0, 0}), &back.Owner());
}

}  // namespace
