/*
 * Builds the whole demo in one call. BuildDemoScene makes the canvas and the tap counter first,
 * because BuildWorld has to hand the counter its confetti burst; BuildPopup then fills the card on
 * the same canvas. After that the scene runs on events: listeners on the button, the slider and
 * the name field rewrite their labels, and a tween opens the card. Listeners hold labels through
 * Weak handles, so one that fires after its label is gone skips the text.
 */
#include "engine/demo/DemoScene.h"

#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/demo/DemoTapCounter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteLoader.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

namespace {

// The demo's own look; the engine's controls come in plain greys.
const Color kAccent = Color::FromRgb(0x4C8BF5);
const Color kText = Color::FromRgb(0x2E3440);
const Color kSecondaryText = Color::FromRgb(0x6B7280);
const Color kTrack = Color::FromRgb(0xC9D3E3);

// Anchored to the top centre of its parent, `fromTop` below it.
void PlaceTop(SceneObject& o, Vec2 size, float fromTop) {
    // Up is positive, so the distance is negated: fromTop 40 becomes an offset of -40.
    RectTransform::Of(o).Place({0.5f, 1}, size, {0, -fromTop}, {0.5f, 1});
}

Text& Label(SceneObject& parent, std::string name, std::string text, float fromTop,
            float size = 40) {
    Text& label = CreateText(parent, std::move(name), std::move(text), size);
    label.SetColor(kText);
    label.SetAlignment(HAlign::Center, VAlign::Middle);
    // The box is 1.6 times the text size high: size 40 gives 64, so "Clicks" placed at 170 ends at
    // 234, above the button at 250. Check the neighbours' offsets when changing a size.
    PlaceTop(label.Owner(), {840, size * 1.6f}, fromTop);
    return label;
}

void BuildWorld(Runtime& runtime, DemoTapCounter& counter) {
    SceneObject* cameraObject = runtime.CreateObject("Main Camera");
    auto& camera = cameraObject->AddComponent<Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = Color::FromRgb(0xEAF6FF);

    SceneObject* line = runtime.CreateObject("Line");
    auto& lr = line->AddComponent<LineRenderer>();
    // The middle point is at y -3.8 and the width is 0.1, so the line's upper edge there is about
    // -3.75. The ball, centred at -3.2 with radius 0.5, reaches down to -3.7 and sits just above
    // it.
    lr.points = {{-4, -4.2f}, {0, -3.8f}, {4, -4.2f}};
    lr.SetWidth(0.1f);
    lr.startColor = Color::FromRgb(0x8FA3B8);
    lr.endColor = kAccent;

    SceneObject* ball = runtime.CreateObject("Ball");
    ball->SetPosition(kDemoBallPosition);
    // DemoTapCounter::Update compares the hit's tag with this exact string; change both together
    // or taps stop counting.
    ball->SetTag("PlayerTapArea");
    ball->AddComponent<SpriteRenderer>().sprite = LoadSprite("art/demo/ball.svg");
    ball->AddComponent<CircleCollider2D>().radius = 0.5f;
    // As a child of the ball with no offset of its own, the burst plays at the ball's position and
    // follows it if it moves.
    SceneObject* confetti = ball->CreateChild("Confetti");
    counter.SetBurst(&confetti->AddComponent<ParticleEffect>());
}

void BuildPopup(SceneObject& canvas) {
    SpriteOptions panelSlices;
    // The border goes in with the load options, and the image type is then set to Sliced so that
    // the borders are used; the button face below does the same.
    panelSlices.border = {44, 44, 44, 44};
    Image& card =
        CreateImage(canvas, "Popup", Color::White(), LoadSprite("art/demo/panel.svg", panelSlices));
    card.SetType(ImageType::Sliced);
    auto& shadow = card.Owner().AddComponent<Shadow>();
    // The alpha byte 0x22 is 34, and 34 / 255 is about 0.13, a faint black.
    shadow.SetEffectColor(Color(0, 0, 0, 0x22 / 255.f));
    shadow.SetEffectDistance({0, -8});
    SceneObject& popup = card.Owner();
    RectTransform::Of(popup).Place({0.5f, 0.5f}, {920, 1000}, {0, 150});

    Text& title = Label(popup, "Title", "<color=#4C8BF5>Demo</color> popup", 40, 56);
    title.SetWeight(FontWeight::Black);

    Text& clicks = Label(popup, "Clicks", "Clicks: 0", 170);
    SpriteOptions buttonSlices;
    buttonSlices.border = {36, 36, 36, 36};
    ButtonParts button = CreateButton(popup, "ClickButton", "Click me", kAccent);
    button.face->SetSprite(LoadSprite("art/demo/button.svg", buttonSlices));
    button.face->SetType(ImageType::Sliced);
    button.label->SetColor(Color::White());
    button.label->SetWeight(FontWeight::Bold);
    PlaceTop(button.face->Owner(), {400, 120}, 250);
    // The count lives on the heap because it must outlast this function, and copies of the
    // listener share it. It goes up even when the label no longer exists.
    auto count = std::make_shared<int>(0);
    Weak<Text> clicksLabel(&clicks);
    button.button->onClick.AddListener([count, clicksLabel] {
        ++*count;
        if (Text* t = clicksLabel.Get()) t->SetText("Clicks: " + std::to_string(*count));
    });

    SliderParts sliderParts = CreateSlider(popup, "Slider");
    Slider& slider = *sliderParts.slider;
    PlaceTop(slider.Owner(), {700, 60}, 440);
    slider.SetWholeNumbers(true);
    // The limits are set before the value, so the range is already 0 to 100 when 50 arrives.
    slider.SetLimits(0, 100);
    slider.SetValue(50);
    sliderParts.background->SetColor(kTrack);
    sliderParts.fill->SetColor(kAccent);
    sliderParts.handle->SetSprite(LoadSprite("art/demo/handle.svg"));
    sliderParts.handle->SetPreserveAspect(true);
    // The listener is added only after SetValue(50), so it does not see that call. The starting
    // text has to repeat the value by hand.
    Text& value = Label(popup, "SliderValue", "Volume: 50", 520, 30);
    Weak<Text> valueLabel(&value);
    slider.onValueChanged.AddListener([valueLabel](float v) {
        // The slider is set to whole numbers, so the cast to int only removes the decimals that
        // std::to_string would print for a float.
        if (Text* t = valueLabel.Get()) t->SetText("Volume: " + std::to_string(int(v)));
    });

    InputFieldParts fieldParts = CreateInputField(popup, "NameField", "Your name");
    InputField& field = *fieldParts.field;
    fieldParts.placeholder->SetColor(kSecondaryText);
    fieldParts.text->SetColor(kText);
    field.SetCharacterLimit(20);
    PlaceTop(field.Owner(), {700, 100}, 620);
    auto& border = field.Owner().AddComponent<Outline>();
    border.SetEffectColor(kTrack);
    border.SetEffectDistance({3, 3});
    Text& greeting = Label(popup, "Greeting", "", 760);
    Weak<Text> greetingLabel(&greeting);
    field.onEndEdit.AddListener([greetingLabel](const std::string& name) {
        // Ending the edit with an empty name clears an earlier greeting.
        if (Text* t = greetingLabel.Get())
            t->SetText(name.empty() ? "" : "Hello, <color=#2EAA4A>" + name + "</color>!");
    });

    // The card starts at nothing and grows to full size in half a second; OutBack overshoots the
    // target slightly before settling on it.
    popup.SetLocalScale(0.f);
    TweenScale(&popup, 1.f, 0.5).SetEase(Ease::OutBack);
}

}  // namespace

void BuildDemoScene(Runtime& runtime) {
    // Wide screens (tablets) fit the height, as the game's canvases do.
    float match = float(Screen::width) / float(Screen::height) > 0.6f ? 1.f : 0.f;
    Canvas& canvas = CreateCanvas(runtime, "Canvas", nullptr, match);
    auto& counter = canvas.Owner().AddComponent<DemoTapCounter>();
    Text& taps = Label(canvas.Owner(), "WorldTaps", "World taps: 0", 80, 46);
    taps.SetWeight(FontWeight::Bold);
    counter.SetLabel(&taps);
    BuildWorld(runtime, counter);
    BuildPopup(canvas.Owner());
}

}  // namespace engine
