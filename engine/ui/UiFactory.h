#pragma once
// Ready-made UI objects with their usual children, for scenes built in code. Each
// object is named `name` under `parent`; the builders of several parts return them all,
// so a caller styles a part through its pointer rather than looking it up by name.
// Colours are plain greys and white: the game gives its own look.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Slider.h"

namespace engine {

class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class Runtime;
class SceneObject;
class ScrollRect;
class Text;
class VerticalLayoutGroup;

// A screen-space canvas with a scaler (1080 x 1920, the given match) that takes touches.
Canvas& CreateCanvas(Runtime& runtime, std::string name, SceneObject* parent = nullptr,
                     float matchWidthOrHeight = 0);
// An empty object with a rectangle.
SceneObject& CreateUiObject(SceneObject& parent, std::string name);
Image& CreateImage(SceneObject& parent, std::string name, Color color = Color::White(),
                   SpriteRef sprite = nullptr);
Text& CreateText(SceneObject& parent, std::string name, std::string text, float fontSize = 40);

struct ButtonParts {
    Button* button = nullptr;
    Image* face = nullptr;  // on the button's own object; the graphic it tints
    Text* label = nullptr;  // child "Label", centred over the face
};
ButtonParts CreateButton(SceneObject& parent, std::string name, std::string label,
                         Color color = Color::White());

struct SliderParts {
    Slider* slider = nullptr;
    Image* background = nullptr;       // child "Background"
    SceneObject* fillArea = nullptr;   // child "Fill Area"
    Image* fill = nullptr;             // "Fill Area/Fill"
    SceneObject* handleArea = nullptr;  // child "Handle Slide Area"
    Image* handle = nullptr;           // "Handle Slide Area/Handle"
};
SliderParts CreateSlider(SceneObject& parent, std::string name,
                         SliderDirection direction = SliderDirection::LeftToRight);

struct InputFieldParts {
    InputField* field = nullptr;
    Image* box = nullptr;         // on the field's own object
    Text* placeholder = nullptr;  // child "Placeholder"
    Text* text = nullptr;         // child "Text"
};
InputFieldParts CreateInputField(SceneObject& parent, std::string name, std::string placeholder);

// A vertical list: "Viewport" (clipped) holding "Content" (a vertical layout that grows
// with its rows). Rows go under the content's object.
struct ScrollListParts {
    ScrollRect* scroll = nullptr;
    Image* viewport = nullptr;               // child "Viewport", clear, clips the rows
    RectTransform* content = nullptr;        // "Viewport/Content"
    VerticalLayoutGroup* layout = nullptr;   // on the content
};
ScrollListParts CreateScrollList(SceneObject& parent, std::string name);

}  // namespace engine
