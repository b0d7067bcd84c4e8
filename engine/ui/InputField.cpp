/*
 * Keeps the text and edit state of a one-line field. Text changes go through Assign, which strips
 * line breaks, cuts to the limit, stops if nothing changed, refreshes the two graphics and then
 * notifies. Focus is recorded twice, in focused_ here and as the field EventSystem refers to.
 * ActivateInputField sets the flag and then asks for the focus; EventSystem calls EndEdit when it
 * takes the focus away, and the flag makes sure an edit ends only once.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx; skipping them leaves one byte
// per character to count.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::size_t Utf8Length(const std::string& text) {
    std::size_t n = 0;
    for (char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

// Stops at the first byte of the character after the last one kept, so no character is split. For
// "aéb" and a count of 2, the "b" is reached with seen at 2 and the three bytes of "aé" are
// returned.
std::string Utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(text[i]) && seen++ == count) return text.substr(0, i);
    return text;
}

void InputField::Assign(std::string text, bool notify) {
    // One line: line breaks would end the edit on a phone keyboard anyway.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    if (characterLimit_ > 0) text = Utf8Prefix(text, std::size_t(characterLimit_));
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    // Comes after the text is stored and shown, so a listener reads the new state and may call
    // SetText itself; setting the same text again ends at the comparison above.
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) {
    Assign(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Assign(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) {
        Log::Error("InputField on " + Owner().Path() + ": the character limit cannot be negative");
        return;
    }
    characterLimit_ = limit;
    // Applies the new limit to the present text, and listeners hear of it if that shortens it.
    Assign(text_, true);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    // Typed markup should show as the characters typed.
    if (text) text->SetRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!interactable_ || !IsActiveAndEnabled() || focused_) return;
    focused_ = true;
    Owner().GetRuntime().System<EventSystem>().SetFocus(this);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    EventSystem& events = Owner().GetRuntime().System<EventSystem>();
    if (events.FocusedField() == this)
        events.SetFocus(nullptr);  // ends the edit
    else
        EndEdit();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field does not end the edit
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    if (!Owner().IsPendingDestroy()) {
        DeactivateInputField();  // hiding the field ends the edit as a press elsewhere would
        return;
    }
    // Going away: let go of the focus without calling listeners that may be gone too.
    focused_ = false;
    // The flag is already false, so the EndEdit that SetFocus calls returns at once without
    // invoking onEndEdit.
    EventSystem& events = Owner().GetRuntime().System<EventSystem>();
    if (events.FocusedField() == this) events.SetFocus(nullptr);
}

void InputField::OnPointerClick(const PointerEventData&) {
    // Canvas groups are checked for clicks only; code that calls ActivateInputField directly is
    // not held back by them.
    if (CanvasGroup::AllowsInteraction(Owner())) ActivateInputField();
}

void InputField::HandleTextInput(const TextInputEvent& e) {
    switch (e.kind) {
        case TextInputEvent::Kind::Text:
            SetText(text_ + e.text);
            break;
        case TextInputEvent::Kind::Backspace: {
            std::size_t n = Utf8Length(text_);
            // Removes a whole character, however many bytes it has. The check keeps the unsigned n
            // - 1 from wrapping on empty text.
            if (n > 0) SetText(Utf8Prefix(text_, n - 1));
            break;
        }
        case TextInputEvent::Kind::Submit:
            DeactivateInputField();
            break;
    }
}

}  // namespace engine
