#pragma once
// Typed text on its way to the focused input field. Backends queue UTF-8 text and the
// editing keys; the pointer system hands them to the focused field once per frame
// and drops them when no field has the focus.
#include <string>
#include <vector>

namespace engine {

struct TextInputEvent {
    enum class Kind { Text, Backspace, Submit };
    Kind kind = Kind::Text;
    std::string text;  // Kind::Text only
};

class TextInput {
public:
    static void QueueText(std::string utf8);
    static void QueueBackspace();
    static void QueueSubmit();
    static std::vector<TextInputEvent> Take();
    // True while an input field has the focus: a backend shows its on-screen keyboard
    // or starts text input then.
    static bool Active();
    static void SetActive(bool active);
    static void Reset();
};

}  // namespace engine
