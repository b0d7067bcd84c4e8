#pragma once
// A one-line text box. A click gives it the focus; typed text then goes into it (up to
// the character limit, counted in characters, not bytes) until Enter or a press
// elsewhere ends the edit. It shows its text on its text component and its
// placeholder while the text is empty.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;
class Graphic;
struct TextInputEvent;

class InputField : public Behaviour, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; tells onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0: no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);
    Text* TextComponent() const { return textComponent_.Get(); }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& e) override;

private:
    friend class EventSystem;
    void HandleTextInput(const TextInputEvent& e);
    void EndEdit();
    void Assign(std::string text, bool notify);
    void Refresh();

protected:
    void OnDisable() override;

private:
    std::string text_;
    int characterLimit_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    Weak<Text> textComponent_;
    Weak<Graphic> placeholder_;
};

// Characters (UTF-8 code points) in a text.
std::size_t Utf8Length(const std::string& text);
// The first `count` characters.
std::string Utf8Prefix(const std::string& text, std::size_t count);

}  // namespace engine
