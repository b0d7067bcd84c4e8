/*
 * Checks the stock controls through their factories, by direct calls and by simulated pointer,
 * wheel and text input. Each test gets a fresh canvas on a 1080 x 1920 screen where one unit is
 * one pixel and y grows upwards, so a control anchored at {0.5, 0.5} is centred on {540, 960} and
 * expected positions can be worked out by hand. Input set directly on the app or queued in
 * TextInput takes effect in the next Step, so a test steps before it looks at the result.
 */
#include "UiFixture.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

// The canvas is made in the constructor body, after the base fixture's app exists and after the
// nullptr initializer has run. The derived fixtures build on it in the same way.
class Controls : public UiTest {
protected:
    Controls() { canvas = &MakeCanvas("Canvas"); }
    Canvas* canvas = nullptr;
};

TEST_F(Controls, TheFactoriesReturnTheChildrenTheyMade) {
    ButtonParts button = CreateButton(canvas->Owner(), "Ok", "OK");
    // Face and button are two components of one object, so they are compared by owner; the parts
    // below are found by child path.
    EXPECT_EQ(&button.face->Owner(), &button.button->Owner());
    EXPECT_EQ(button.label, button.face->Owner().Find("Label")->GetComponent<Text>());
    EXPECT_EQ(button.label->GetText(), "OK");

    SliderParts slider = CreateSlider(canvas->Owner(), "Zoom");
    SceneObject& root = slider.slider->Owner();
    EXPECT_EQ(slider.background, root.Find("Background")->GetComponent<Image>());
    EXPECT_EQ(slider.fillArea, root.Find("Fill Area"));
    EXPECT_EQ(slider.fill, root.Find("Fill Area/Fill")->GetComponent<Image>());
    EXPECT_EQ(slider.handleArea, root.Find("Handle Slide Area"));
    EXPECT_EQ(slider.handle, root.Find("Handle Slide Area/Handle")->GetComponent<Image>());
    // The slider must drive the very rectangles handed back, or a restyled fill or handle would
    // not be the one that moves.
    EXPECT_EQ(slider.slider->FillRect(), &slider.fill->GetRectTransform());
    EXPECT_EQ(slider.slider->HandleRect(), &slider.handle->GetRectTransform());

    InputFieldParts field = CreateInputField(canvas->Owner(), "Name", "Your name");
    EXPECT_EQ(&field.box->Owner(), &field.field->Owner());
    EXPECT_EQ(field.placeholder, field.box->Owner().Find("Placeholder")->GetComponent<Text>());
    EXPECT_EQ(field.text, field.field->TextComponent());
    EXPECT_EQ(field.placeholder->GetText(), "Your name");

    ScrollListParts list = CreateScrollList(canvas->Owner(), "List");
    EXPECT_EQ(list.viewport, list.scroll->Owner().Find("Viewport")->GetComponent<Image>());
    EXPECT_EQ(list.content, list.scroll->Content());
    EXPECT_EQ(&list.content->Owner(), list.scroll->Owner().Find("Viewport/Content"));
    EXPECT_EQ(list.layout, list.content->Owner().GetComponent<VerticalLayoutGroup>());
}

TEST_F(Controls, TheFactoriesColourInGreysOnly) {
    // The game gives the look; the engine's own controls carry no palette of their own.
    CreateButton(canvas->Owner(), "Ok", "OK");
    CreateSlider(canvas->Owner(), "Zoom");
    CreateInputField(canvas->Owner(), "Name", "Your name");
    CreateScrollList(canvas->Owner(), "List");
    auto graphics = canvas->Owner().GetComponentsInChildren<Graphic>(true);
    // Keeps the loop from passing on an empty list. Nine is the sum of the parts: face and label,
    // then background, fill and handle, then box, placeholder and text, then the viewport.
    ASSERT_GE(graphics.size(), 9u);
    for (Graphic* g : graphics) {
        SCOPED_TRACE(g->Owner().Name());
        Color c = g->GetColor();
        // Equal channels make a grey of any brightness; alpha is left free.
        EXPECT_EQ(c.r, c.g);
        EXPECT_EQ(c.g, c.b);
    }
}

// One row of the table: the limits and rounding to set up, the value to set, and the value to read
// back.
struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    float set;
    float expected;
};

// Controls already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SliderLimits : public Controls, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderLimits, KeepsTheValueInside) {
    const SliderCase& c = GetParam();
    Slider& slider = *CreateSlider(canvas->Owner(), "Slider").slider;
    // Rounding and limits go in before the value, so SetValue meets both: with whole numbers in
    // 0..10, 3.6 becomes 4 and 10.4 ends at 10.
    slider.SetWholeNumbers(c.whole);
    slider.SetLimits(c.min, c.max);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.name;
}

// The names become part of the test names, so they must be unique and hold no spaces. EmptyRange
// has min equal to max, where 5 is the one value possible.
INSTANTIATE_TEST_SUITE_P(Values, SliderLimits,
                         ::testing::Values(SliderCase{"Inside", 2, 10, false, 4.5f, 4.5f},
                                           SliderCase{"Below", 2, 10, false, -3, 2},
                                           SliderCase{"Above", 2, 10, false, 25, 10},
                                           SliderCase{"Whole", 0, 10, true, 3.6f, 4},
                                           SliderCase{"WholeAbove", 0, 10, true, 10.4f, 10},
                                           SliderCase{"EmptyRange", 5, 5, false, 7, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Controls, SliderTellsListenersOnlyOfChanges) {
    Slider& slider = *CreateSlider(canvas->Owner(), "Slider").slider;
    slider.SetLimits(0, 10);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The first 5 is reported and the repeat is not; 50 is clamped and reported as 10; the 1 is
    // set silently. That leaves the value below the new minimum for SetLimits to pull up to 2.
    slider.SetValue(5);
    slider.SetValue(5);
    slider.SetValue(50);
    slider.SetValueWithoutNotify(1);
    // Narrowing the limits pulls the value in and says so.
    slider.SetLimits(2, 8);
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 2}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0);
}

TEST_F(Controls, VerticalSliderFollowsThePressAndShowsItsFill) {
    // The zoom slider: vertical, its value the camera size.
    Slider& slider = *CreateSlider(canvas->Owner(), "Zoom", SliderDirection::BottomToTop).slider;
    RectTransform::Of(slider.Owner()).Place({0.5f, 0.5f}, {60, 600});  // y 660..1260
    slider.SetLimits(2, 10);
    // 450 of the 600 units up is 0.75 of the track, so the value is 2 + 0.75 * 8 = 8, and the
    // fill's upper anchor and the handle follow the same fraction.
    TapScreen(app, {540, 660 + 450});
    EXPECT_NEAR(slider.Value(), 8, 1e-3);
    EXPECT_NEAR(slider.FillRect()->AnchorMax().y, 0.75f, 1e-5);
    EXPECT_NEAR(slider.HandleRect()->ScreenRect().Center().y, 660 + 450, 1e-2);
    // Dragging beyond the end stops at the maximum.
    PressScreen(app, {540, 700});
    // The slider ends at 1260, so the pointer is 240 above it; the drag must go on outside the
    // control's rectangle.
    app.Move({540, 1500});
    app.Step();
    ReleaseScreen(app, {540, 1500});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    slider.SetInteractable(false);
    // On an enabled slider this tap, 40 units up the track, would bring the value down to about
    // 2.5.
    TapScreen(app, {540, 700});
    EXPECT_FLOAT_EQ(slider.Value(), 10);
}

// A focused-by-tap name field whose change and end-of-edit events are recorded in order, so tests
// can compare whole histories and not just the final text.
class TextEntry : public Controls {
protected:
    TextEntry() {
        InputFieldParts parts = CreateInputField(canvas->Owner(), "Name", "School name");
        field = parts.field;
        hint = parts.placeholder;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    // The queue belongs to TextInput and names no field; the step delivers the text to whichever
    // field has the focus.
    void Type(const std::string& text) {
        TextInput::QueueText(text);
        app.Step();
    }
    InputField* field = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(TextEntry, TypingGoesInOnlyWhileFocused) {
    // Text typed without focus is dropped, not kept: after the tap below the field starts with
    // "Oak" alone.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(TextInput::Active());
    TapScreen(app, {540, 960});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(TextInput::Active());
    Type("Oak");
    Type(" Hill");
    EXPECT_EQ(field->GetText(), "Oak Hill");
    EXPECT_EQ(field->TextComponent()->PlainText(), "Oak Hill");
    EXPECT_EQ(changes, (std::vector<std::string>{"Oak", "Oak Hill"}));
    // Both go into one step and must be handled in order: the backspace first, so the ended edit
    // reports the shortened text.
    TextInput::QueueBackspace();
    TextInput::QueueSubmit();
    app.Step();
    EXPECT_EQ(field->GetText(), "Oak Hil");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Oak Hil"}));
}

TEST_F(TextEntry, APressElsewhereEndsTheEdit) {
    TapScreen(app, {540, 960});
    Type("A");
    TapScreen(app, {540, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"A"}));
}

TEST_F(TextEntry, TheLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(5);
    TapScreen(app, {540, 960});
    // "Zoë's" is five characters but six bytes in UTF-8, as ë takes two. The three backspaces then
    // remove s, the apostrophe and the whole ë; going by bytes would leave half a character.
    Type("Zoë's school");
    EXPECT_EQ(field->GetText(), "Zoë's");
    TextInput::QueueBackspace();
    TextInput::QueueBackspace();
    TextInput::QueueBackspace();
    app.Step();
    EXPECT_EQ(field->GetText(), "Zo");
    // The limit holds for SetText too, and the line break is removed before counting: "linebreak"
    // cut to five is "lineb".
    field->SetText("line\nbreak");
    EXPECT_EQ(field->GetText(), "lineb");
}

TEST_F(TextEntry, ThePlaceholderShowsOnlyWhileEmpty) {
    EXPECT_TRUE(hint->Enabled());
    field->SetText("x");
    EXPECT_FALSE(hint->Enabled());
    field->SetText("");
    EXPECT_TRUE(hint->Enabled());
}

class ScrollList : public Controls {
protected:
    ScrollList() {
        list = CreateScrollList(canvas->Owner(), "List").scroll;
        RectTransform::Of(list->Owner()).Place({0.5f, 0.5f}, {800, 400});  // y 760..1160
    }
    // Adds rows 100 high and lets a frame pass before the caller measures or scrolls them.
    void AddRows(int n) {
        for (int i = 0; i < n; ++i) {
            SceneObject& row = CreateUiObject(list->Content()->Owner(), "Row");
            RectTransform::Of(row).SetSizeDelta({0, 100});
        }
        app.Step();
    }
    // The content's upper edge on screen: 1160 when the list is at its top, and higher the further
    // it is scrolled down.
    float ContentTop() {
        Rect r = list->Content()->ScreenRect();
        return r.y + r.height;
    }
    ScrollRect* list = nullptr;
};

TEST_F(ScrollList, TheWheelScrollsWithinTheEdges) {
    AddRows(10);  // 1000 of content in 400 of view
    EXPECT_FLOAT_EQ(ContentTop(), 1160);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1);
    app.Move({540, 960});
    app.Wheel(-2);  // towards the bottom of the list
    app.Step();
    // A wheel step moves 60, so two move 120. The range is 1000 - 400 = 600, and the position
    // counts from 1 at the top: 1 - 120 / 600 = 0.8.
    EXPECT_FLOAT_EQ(ContentTop(), 1160 + 120);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.8f, 1e-5);
    app.Wheel(-50);
    app.Step();
    EXPECT_FLOAT_EQ(ContentTop(), 1160 + 600) << "stops with the last row at the bottom";
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0);
    app.Wheel(50);
    app.Step();
    EXPECT_FLOAT_EQ(ContentTop(), 1160);
}

TEST_F(ScrollList, ShortContentStaysAtTheTop) {
    // 200 of content in 400 of view leaves no range, so neither the wheel nor a set position may
    // move it.
    AddRows(2);
    app.Move({540, 960});
    app.Wheel(-3);
    app.Step();
    EXPECT_FLOAT_EQ(ContentTop(), 1160);
    list->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(ContentTop(), 1160);
}

TEST_F(ScrollList, AFlingGlidesButAHeldStopDoesNot) {
    AddRows(20);
    // Drags the list up 100 in five frames from the top and returns how far it travels in the 20
    // frames after the release. The distance is measured from after the release step, so the drag
    // itself does not count.
    auto drag = [&](bool holdBeforeRelease) {
        list->SetVerticalNormalizedPosition(1);
        app.Press({540, 800});
        app.Step();
        for (float y = 820; y <= 900; y += 20) {
            app.Move({540, y});
            app.Step();
        }
        if (holdBeforeRelease) app.Step(5);
        app.Release({540, 900});
        app.Step();
        float atRelease = ContentTop();
        app.Step(20);
        return ContentTop() - atRelease;
    };
    EXPECT_GT(drag(false), 10) << "a release while moving glides on";
    EXPECT_FLOAT_EQ(drag(true), 0) << "a finger that stopped before lifting leaves the list still";
}

TEST_F(ScrollList, NormalizedPositionMovesTheContent) {
    AddRows(10);
    list->SetVerticalNormalizedPosition(0.5f);
    // Half of the 600 range.
    EXPECT_FLOAT_EQ(ContentTop(), 1160 + 300);
}

}  // namespace
}  // namespace engine
