#include "engine/ui/UiFactory.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

Canvas& CreateCanvas(Runtime& runtime, std::string name, SceneObject* parent,
                     float matchWidthOrHeight) {
    SceneObject* o = runtime.CreateObject(std::move(name), parent);
    RectTransform::Of(*o);
    auto& canvas = o->AddComponent<Canvas>();
    o->AddComponent<CanvasScaler>().SetMatchWidthOrHeight(matchWidthOrHeight);
    o->AddComponent<GraphicRaycaster>();
    return canvas;
}

SceneObject& CreateUiObject(SceneObject& parent, std::string name) {
    SceneObject* o = parent.CreateChild(std::move(name));
    RectTransform::Of(*o);
    return *o;
}

Image& CreateImage(SceneObject& parent, std::string name, Color color, SpriteRef sprite) {
    auto& image = CreateUiObject(parent, std::move(name)).AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

Text& CreateText(SceneObject& parent, std::string name, std::string text, float fontSize) {
    auto& label = CreateUiObject(parent, std::move(name)).AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    return label;
}

Button& CreateButton(SceneObject& parent, std::string name, std::string label, Color color) {
    Image& image = CreateImage(parent, std::move(name), color);
    RectTransform::Of(image.Owner()).SetSizeDelta({400, 120});
    auto& button = image.Owner().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Text& text = CreateText(image.Owner(), "Label", std::move(label));
    text.SetColor(Color::White());
    text.SetWeight(FontWeight::Bold);
    text.SetAlignment(HAlign::Center, VAlign::Middle);
    text.SetRaycastTarget(false);
    RectTransform::Of(text.Owner()).Stretch();
    return button;
}

Slider& CreateSlider(SceneObject& parent, std::string name, SliderDirection direction) {
    SceneObject& root = CreateUiObject(parent, std::move(name));
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    RectTransform::Of(root).SetSizeDelta(vertical ? Vec2{60, 600} : Vec2{600, 60});
    Image& background = CreateImage(root, "Background", Color::FromRgb(0xC9D3E3));
    RectTransform::Of(background.Owner()).Stretch();
    SceneObject& fillArea = CreateUiObject(root, "Fill Area");
    RectTransform::Of(fillArea).Stretch();
    Image& fill = CreateImage(fillArea, "Fill", Color::FromRgb(0x4C8BF5));
    fill.SetRaycastTarget(false);
    RectTransform& fillRect = RectTransform::Of(fill.Owner());
    fillRect.SetSizeDelta({0, 0});
    SceneObject& handleArea = CreateUiObject(root, "Handle Slide Area");
    RectTransform::Of(handleArea).Stretch();
    Image& handle = CreateImage(handleArea, "Handle", Color::White());
    RectTransform& handleRect = RectTransform::Of(handle.Owner());
    handleRect.SetSizeDelta(vertical ? Vec2{0, 60} : Vec2{60, 0});
    auto& slider = root.AddComponent<Slider>();
    slider.SetDirection(direction);
    slider.SetFillRect(&fillRect);
    slider.SetHandleRect(&handleRect);
    return slider;
}

InputField& CreateInputField(SceneObject& parent, std::string name, std::string placeholder) {
    Image& box = CreateImage(parent, std::move(name), Color::White());
    RectTransform::Of(box.Owner()).SetSizeDelta({600, 100});
    auto& field = box.Owner().AddComponent<InputField>();
    Text& hint = CreateText(box.Owner(), "Placeholder", std::move(placeholder));
    hint.SetColor(Color::FromRgb(0x6B7280));
    hint.SetRaycastTarget(false);
    RectTransform::Of(hint.Owner()).Stretch(20, 0, 20, 0);
    Text& text = CreateText(box.Owner(), "Text", "");
    text.SetRaycastTarget(false);
    RectTransform::Of(text.Owner()).Stretch(20, 0, 20, 0);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    return field;
}

ScrollRect& CreateScrollList(SceneObject& parent, std::string name) {
    SceneObject& root = CreateUiObject(parent, std::move(name));
    RectTransform::Of(root).SetSizeDelta({800, 600});
    // A clear image so a drag between the rows still reaches the list.
    Image& viewport = CreateImage(root, "Viewport", Color::Clear());
    viewport.Owner().AddComponent<RectMask>();
    RectTransform& viewRect = RectTransform::Of(viewport.Owner());
    viewRect.Stretch();
    SceneObject& content = CreateUiObject(viewport.Owner(), "Content");
    RectTransform& contentRect = RectTransform::Of(content);
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    contentRect.SetAnchoredPosition({0, 0});
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.SetControlChildWidth(true);
    content.AddComponent<ContentSizeFitter>();
    auto& scroll = root.AddComponent<ScrollRect>();
    scroll.SetViewport(&viewRect);
    scroll.SetContent(&contentRect);
    return scroll;
}

}  // namespace engine
