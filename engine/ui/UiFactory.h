#pragma once
// Ready-made UI objects with their usual children, for scenes built in code. Each
// returns the main component; its object is named `name` under `parent`.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Slider.h"

namespace engine {

class Button;
class Canvas;
class Image;
class InputField;
class Runtime;
class SceneObject;
class ScrollRect;
class Text;

// A screen-space canvas with a scaler (1080 x 1920, the given match) that takes touches.
Canvas& CreateCanvas(Runtime& runtime, std::string name, SceneObject* parent = nullptr,
                     float matchWidthOrHeight = 0);
// An empty object with a rectangle.
SceneObject& CreateUiObject(SceneObject& parent, std::string name);
Image& CreateImage(SceneObject& parent, std::string name, Color color = Color::White(),
                   SpriteRef sprite = nullptr);
Text& CreateText(SceneObject& parent, std::string name, std::string text, float fontSize = 40);
// An image with a button and a centred label child "Label".
Button& CreateButton(SceneObject& parent, std::string name, std::string label,
                     Color color = Color::FromRgb(0x4C8BF5));
// Children "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider& CreateSlider(SceneObject& parent, std::string name,
                     SliderDirection direction = SliderDirection::LeftToRight);
// A box with children "Placeholder" and "Text".
InputField& CreateInputField(SceneObject& parent, std::string name, std::string placeholder);
// A vertical list: "Viewport" (clipped) holding "Content" (a vertical layout that grows
// with its rows). Rows go under ScrollRect::Content().
ScrollRect& CreateScrollList(SceneObject& parent, std::string name);

}  // namespace engine
