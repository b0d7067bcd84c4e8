/*
 * Drives the mouse and fingers through a headless app and checks what the buttons, listeners,
 * tints and a scroll list make of it. The fixture puts two buttons side by side on one canvas and
 * counts the clicks of each. Input is queued on the app and takes effect when a frame is stepped,
 * either by the test or by the tap, press and release helpers. A press belongs to the object it
 * began on, and that decides who hears the release and whether it becomes a click or a drag.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

const Rect kLeft{100, 900, 300, 120};
const Rect kRight{600, 900, 300, 120};
// The centres of the two rectangles: 100 + 300 / 2 is 250 and 600 + 300 / 2 is 750, both at 900 +
// 120 / 2. The point (540, 300) used in the tests is on neither button.
const Vec2 kLeftCentre{250, 960};
const Vec2 kRightCentre{750, 960};

class PointerEvents : public UiTest {
protected:
    PointerEvents() {
        canvas = &MakeCanvas("Canvas");
        // The button keeps the address of the counter, so the count is a member that lives as long
        // as the fixture.
        left = &ButtonAt(canvas->Owner(), "Left", kLeft, &leftClicks);
        right = &ButtonAt(canvas->Owner(), "Right", kRight, &rightClicks);
    }
    Canvas* canvas = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    int leftClicks = 0;
    int rightClicks = 0;
};

TEST_F(PointerEvents, AClickIsAPressAndAReleaseOnTheSameButton) {
    TapScreen(app, kLeftCentre);
    EXPECT_EQ(leftClicks, 1);
    // Moving off before the release clicks nothing, neither where it began nor ended.
    PressScreen(app, kLeftCentre);
    ReleaseScreen(app, kRightCentre);
    // This press starts on empty canvas, so the release over Right has no press of its own to
    // complete.
    PressScreen(app, {540, 300});
    ReleaseScreen(app, kRightCentre);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);
    // Wandering off and coming back still clicks.
    PressScreen(app, kLeftCentre);
    app.Move(kRightCentre);
    // The step lets a frame see the pointer away from Left before it returns; without it the
    // excursion might go unnoticed.
    app.Step();
    ReleaseScreen(app, kLeftCentre);
    EXPECT_EQ(leftClicks, 2);
}

TEST_F(PointerEvents, ATouchClicksAndTwoFingersClickTwoButtons) {
    app.TouchDown(0, kLeftCentre);
    app.TouchDown(1, kRightCentre);
    // Both fingers are down in the same frame and lift in the same frame, so each must carry its
    // own press.
    app.Step();
    app.TouchUp(0, kLeftCentre);
    app.TouchUp(1, kRightCentre);
    app.Step();
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
}

TEST_F(PointerEvents, AnUninteractableButtonGetsNoClick) {
    left->SetInteractable(false);
    TapScreen(app, kLeftCentre);
    EXPECT_EQ(leftClicks, 0);
    EXPECT_EQ(HitName(kLeftCentre), "Left") << "it still blocks what is behind it";
    left->SetInteractable(true);
    TapScreen(app, kLeftCentre);
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(PointerEvents, ANonInteractableCanvasGroupDisablesTheButtonsUnderIt) {
    auto& group = canvas->Owner().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    // The button's own flag is still on; the answer includes the group above it and changes
    // without a frame.
    EXPECT_FALSE(left->IsInteractable());
    TapScreen(app, kLeftCentre);
    EXPECT_EQ(leftClicks, 0);
    group.SetInteractable(true);
    TapScreen(app, kLeftCentre);
    EXPECT_EQ(leftClicks, 1);
}

TEST_F(PointerEvents, TheTintFollowsTheGroupsThatBlockAButton) {
    Image* image = static_cast<Image*>(left->TargetGraphic());
    SceneObject& panel = CreateUiObject(canvas->Owner(), "Panel");
    // Left now has two groups above it, one on the panel and one on the canvas, and either is
    // enough to disable it.
    left->Owner().SetParent(&panel);
    auto& outer = canvas->Owner().AddComponent<CanvasGroup>();
    auto& inner = panel.AddComponent<CanvasGroup>();
    outer.SetInteractable(false);
    inner.SetInteractable(false);
    app.Step();
    EXPECT_EQ(image->StateTint(), left->Colors().disabled);
    // One blocking group gone, the other still blocks.
    Destroy(&inner);
    app.Step();
    EXPECT_EQ(image->StateTint(), left->Colors().disabled);
    outer.SetInteractable(true);
    // The repeated call is deliberate: setting the same value twice must count as one change.
    outer.SetInteractable(true);
    app.Step();
    EXPECT_EQ(image->StateTint(), left->Colors().normal);
    // A blocking group that is switched off, or that the button leaves, blocks nothing.
    outer.SetInteractable(false);
    outer.SetEnabled(false);
    app.Step();
    EXPECT_EQ(image->StateTint(), left->Colors().normal);
    outer.SetEnabled(true);
    app.Step();
    EXPECT_EQ(image->StateTint(), left->Colors().disabled);
    // Out of the canvas, the button no longer has the blocking group above it, though that group
    // is still on.
    left->Owner().SetParent(nullptr);
    app.Step();
    EXPECT_EQ(image->StateTint(), left->Colors().normal);
}

TEST_F(PointerEvents, ListenersRunInOrderAndCanBeRemoved) {
    std::string order;
    left->onClick.AddListener([&] { order += "a"; });
    EventToken b = left->onClick.AddListener([&] { order += "b"; });
    left->onClick.AddListener([&] { order += "c"; });
    TapScreen(app, kLeftCentre);
    EXPECT_EQ(order, "abc");
    left->onClick.RemoveListener(b);
    // Runs the listeners that are left, so order grows by "ac", and the fixture's counter goes up
    // as well.
    left->onClick.Invoke();  // a click from code, without the pointer
    EXPECT_EQ(order, "abcac");
    left->onClick.RemoveAllListeners();
    TapScreen(app, kLeftCentre);
    EXPECT_EQ(order, "abcac");
    // One tap and one Invoke. RemoveAllListeners also took the fixture's counting listener, so the
    // last tap adds nothing.
    EXPECT_EQ(leftClicks, 2);
}

TEST_F(PointerEvents, AClickThatClosesItsPopupIsSafe) {
    left->onClick.AddListener([this] {
        // The canvas holds the very button whose click is running. Its objects last until the
        // frame removes them, which is why the next line can still use the other button.
        Rt().Destroy(&canvas->Owner());
        right->Owner().SetActive(false);
    });
    TapScreen(app, kLeftCentre);
    app.Step();
    EXPECT_EQ(Rt().Find("Canvas"), nullptr);
    EXPECT_EQ(leftClicks, 1);
}

// A press-and-hold control hears the press and the release, wherever the release is.
class HoldRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Keeps the calls in the order they came, so a test can check both that they arrived and that
    // none came twice.
    void OnPointerDown(const PointerEventData& e) override {
        log += "down;";
        pressAt = e.pressPosition;
    }
    void OnPointerUp(const PointerEventData&) override { log += "up;"; }
    std::string log;
    Vec2 pressAt;
};

TEST_F(PointerEvents, DownAndUpGoToTheObjectThatTookThePress) {
    // Sits on the same object as the Button, and both take part in the one press.
    auto& hold = left->Owner().AddComponent<HoldRecorder>();
    PressScreen(app, kLeftCentre);
    EXPECT_EQ(hold.log, "down;");
    EXPECT_EQ(hold.pressAt, kLeftCentre);
    EXPECT_TRUE(left->IsPressed());
    EXPECT_EQ(Events().PressedObject(), &left->Owner());
    // The release is over empty canvas: the recorder still hears it and the button lets go, but no
    // click follows.
    ReleaseScreen(app, {540, 300});
    EXPECT_EQ(hold.log, "down;up;");
    EXPECT_FALSE(left->IsPressed());
    EXPECT_EQ(leftClicks, 0);
}

TEST_F(PointerEvents, ThePressedButtonTintsItsGraphic) {
    auto* image = left->Owner().GetComponent<Image>();
    PressScreen(app, kLeftCentre);
    EXPECT_EQ(image->StateTint(), left->Colors().pressed);
    ReleaseScreen(app, kLeftCentre);
    EXPECT_EQ(image->StateTint(), left->Colors().normal);
    left->SetInteractable(false);
    // No frame is stepped here; the tint follows the flag at once. The state tint is held apart
    // from the image's own colour.
    EXPECT_EQ(image->StateTint(), left->Colors().disabled);
    EXPECT_EQ(image->GetColor(), Color::White()) << "the authored colour is untouched";
}

TEST_F(PointerEvents, PressingAButtonInAListAndDraggingScrollsInsteadOfClicking) {
    ScrollListParts parts = CreateScrollList(canvas->Owner(), "List");
    ScrollRect& list = *parts.scroll;
    RectTransform::Of(list.Owner()).Place({0.5f, 0.5f}, {800, 400}, {0, -400});
    int rowClicks = 0;
    std::vector<Button*> rows;
    // Six rows of 150 are 900 units in a list 400 high, so there is room to scroll.
    for (int i = 0; i < 6; ++i) {
        Button* row = CreateButton(parts.content->Owner(), "Row" + std::to_string(i), "Row").button;
        RectTransform::Of(row->Owner()).SetSizeDelta({0, 150});
        row->onClick.AddListener([&] { ++rowClicks; });
        rows.push_back(row);
    }
    // Lets a frame lay the new rows out before their places on the screen are read.
    app.Step();
    RectTransform& first = RectTransform::Of(rows[0]->Owner());
    Vec2 at = first.ScreenRect().Center();
    float before = first.ScreenRect().y;
    PressScreen(app, at);
    for (int i = 1; i <= 5; ++i) {
        // Five moves of 20 pixels, one a frame, add up to the 100 expected below. Small steps also
        // give the list a speed to glide with.
        app.Move(at + Vec2{0, 20.f * float(i)});
        app.Step();
    }
    EXPECT_NEAR(first.ScreenRect().y - before, 100, 0.01) << "the rows follow the finger";
    ReleaseScreen(app, at + Vec2{0, 100});
    EXPECT_EQ(rowClicks, 0);
    EXPECT_GT(list.Velocity().y, 0) << "and glide on after the release";
    // A press stops the glide, and a short tap on a row still clicks it.
    Vec2 row = RectTransform::Of(rows[2]->Owner()).ScreenRect().Center();
    TapScreen(app, row);
    // The tap lands while the list is still gliding, and the single click counted next is the
    // first one any row has had.
    EXPECT_EQ(list.Velocity().y, 0);
    EXPECT_EQ(rowClicks, 1);
}

}  // namespace
}  // namespace engine
