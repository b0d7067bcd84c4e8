/*
 * Keeps one process-wide queue of typed text and editing keys in arrival order, beside a flag that
 * says whether a field wants them.
 */
#include "engine/ui/TextInput.h"

#include <utility>

namespace engine {

namespace {
struct State {
    std::vector<TextInputEvent> queue;
    bool active = false;
};
State& Get() {
    static State state;
    return state;
}
}  // namespace

void TextInput::QueueText(std::string utf8) {
    Get().queue.push_back({TextInputEvent::Kind::Text, std::move(utf8)});
}
void TextInput::QueueBackspace() {
    Get().queue.push_back({TextInputEvent::Kind::Backspace, {}});
}
void TextInput::QueueSubmit() {
    Get().queue.push_back({TextInputEvent::Kind::Submit, {}});
}

// Swaps in an empty queue, so each event is handed out once.
std::vector<TextInputEvent> TextInput::Take() {
    return std::exchange(Get().queue, {});
}

bool TextInput::Active() {
    return Get().active;
}
void TextInput::SetActive(bool active) {
    Get().active = active;
}
void TextInput::Reset() {
    Get() = State{};
}

}  // namespace engine
