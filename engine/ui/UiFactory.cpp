/*
 * Assembles ready-to-use UI objects: each builder creates an object with a rectangle and adds
 * components, and the composite ones then create children and hand them to the controlling
 * component. CreateUiObject is the base step that CreateImage and CreateText build on. Children
 * are made back to front, because the frame walk takes a parent's graphics first and then its
 * children by index.
 */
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
    // The frame walk marks a canvas's graphics as touchable only when a raycaster sits on that
    // canvas's own object.
    o->AddComponent<GraphicRaycaster>();
    return canvas;
}

SceneObject& CreateUiObject(SceneObject& parent, std::string name) {
    SceneObject* o = parent.CreateChild(std::move(name));
    // Called for its effect: the object gets its rectangle here, before callers add their
    // components.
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
    // A size of zero or less is refused with a logged error, and the label keeps the default 40.
    label.SetFontSize(fontSize);
    return label;
}

namespace {
// Plain greys: a track lighter than its fill, so a slider reads without any styling.
constexpr Color kTrack{0.82f, 0.82f, 0.82f};
constexpr Color kFill{0.55f, 0.55f, 0.55f};
// The placeholder is the text's own colour, half see-through.
constexpr float kPlaceholderAlpha = 0.5f;
}  // namespace

ButtonParts CreateButton(SceneObject& parent, std::string name, std::string label, Color color) {
    ButtonParts parts;
    parts.face = &CreateImage(parent, std::move(name), color);
    SceneObject& root = parts.face->Owner();
    RectTransform::Of(root).SetSizeDelta({400, 120});
    parts.button = &root.AddComponent<Button>();
    parts.button->SetTargetGraphic(parts.face);
    parts.label = &CreateText(root, "Label", std::move(label));
    parts.label->SetAlignment(HAlign::Center, VAlign::Middle);
    // The label covers the face and comes later in the walk, so as a raycast target it would be
    // hit before the face.
    parts.label->SetRaycastTarget(false);
    RectTransform::Of(parts.label->Owner()).Stretch();
    return parts;
}

SliderParts CreateSlider(SceneObject& parent, std::string name, SliderDirection direction) {
    SliderParts parts;
    SceneObject& root = CreateUiObject(parent, std::move(name));
    bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    // The long side follows the direction: 60 x 600 when vertical, 600 x 60 otherwise.
    RectTransform::Of(root).SetSizeDelta(vertical ? Vec2{60, 600} : Vec2{600, 60});
    parts.background = &CreateImage(root, "Background", kTrack);
    RectTransform::Of(parts.background->Owner()).Stretch();
    parts.fillArea = &CreateUiObject(root, "Fill Area");
    RectTransform::Of(*parts.fillArea).Stretch();
    parts.fill = &CreateImage(*parts.fillArea, "Fill", kFill);
    // The fill lies over the background; taking no touches, it lets a press reach the background
    // beneath.
    parts.fill->SetRaycastTarget(false);
    RectTransform& fillRect = RectTransform::Of(parts.fill->Owner());
    fillRect.SetSizeDelta({0, 0});
    parts.handleArea = &CreateUiObject(root, "Handle Slide Area");
    RectTransform::Of(*parts.handleArea).Stretch();
    parts.handle = &CreateImage(*parts.handleArea, "Handle", Color::White());
    RectTransform& handleRect = RectTransform::Of(parts.handle->Owner());
    // 60 along the slide and 0 across it, so the two swap with the direction.
    handleRect.SetSizeDelta(vertical ? Vec2{0, 60} : Vec2{60, 0});
    parts.slider = &root.AddComponent<Slider>();
    parts.slider->SetDirection(direction);
    // The slider holds both rectangles weakly, so it does not keep them alive.
    parts.slider->SetFillRect(&fillRect);
    parts.slider->SetHandleRect(&handleRect);
    return parts;
}

InputFieldParts CreateInputField(SceneObject& parent, std::string name, std::string placeholder) {
    InputFieldParts parts;
    parts.box = &CreateImage(parent, std::move(name), Color::White());
    SceneObject& root = parts.box->Owner();
    RectTransform::Of(root).SetSizeDelta({600, 100});
    parts.field = &root.AddComponent<InputField>();
    parts.placeholder = &CreateText(root, "Placeholder", std::move(placeholder));
    Color hint = parts.placeholder->GetColor();
    // Scales the alpha instead of replacing it: 0.8 would become 0.4, and the colour itself stays
    // the text's.
    hint.a *= kPlaceholderAlpha;
    parts.placeholder->SetColor(hint);
    parts.placeholder->SetRaycastTarget(false);
    // The same insets as the text below, so the hint and the typed text line up.
    RectTransform::Of(parts.placeholder->Owner()).Stretch(20, 0, 20, 0);
    parts.text = &CreateText(root, "Text", "");
    parts.text->SetRaycastTarget(false);
    RectTransform::Of(parts.text->Owner()).Stretch(20, 0, 20, 0);
    parts.field->SetTextComponent(parts.text);
    parts.field->SetPlaceholder(parts.placeholder);
    return parts;
}

ScrollListParts CreateScrollList(SceneObject& parent, std::string name) {
    ScrollListParts parts;
    SceneObject& root = CreateUiObject(parent, std::move(name));
    RectTransform::Of(root).SetSizeDelta({800, 600});
    // A clear image so a drag between the rows still reaches the list.
    parts.viewport = &CreateImage(root, "Viewport", Color::Clear());
    parts.viewport->Owner().AddComponent<RectMask>();
    RectTransform& viewRect = RectTransform::Of(parts.viewport->Owner());
    viewRect.Stretch();
    // The content must sit under the viewport: the mask clips what is below its object, not the
    // object's own graphic.
    SceneObject& content = CreateUiObject(parts.viewport->Owner(), "Content");
    parts.content = &RectTransform::Of(content);
    // The anchors run from 0 to 1 in x to span the viewport. In y the anchors and the pivot are
    // all at 1, so that edge holds still when the content's height changes.
    parts.content->SetAnchors({0, 1}, {1, 1});
    parts.content->SetPivot({0.5f, 1});
    parts.content->SetSizeDelta({0, 0});
    parts.content->SetAnchoredPosition({0, 0});
    parts.layout = &content.AddComponent<VerticalLayoutGroup>();
    parts.layout->SetControlChildWidth(true);
    content.AddComponent<ContentSizeFitter>();
    parts.scroll = &root.AddComponent<ScrollRect>();
    parts.scroll->SetViewport(&viewRect);
    parts.scroll->SetContent(parts.content);
    return parts;
}

}  // namespace engine
