#pragma once
// The listener list of a UI control (a button's click, a slider's new value): listeners
// run in the order they were added; removing one, or all, while it runs is safe.
#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventToken AddListener(Listener listener) { return event_.Subscribe(std::move(listener)); }
    // A scoped listener: removed when the connection is destroyed.
    [[nodiscard]] Connection Connect(Listener listener) {
        return event_.Connect(std::move(listener));
    }
    void RemoveListener(EventToken token) { event_.Unsubscribe(token); }
    void RemoveAllListeners() { event_.Clear(); }
    std::size_t ListenerCount() const { return event_.SubscriberCount(); }
    void Invoke(Args... args) { event_.Raise(std::forward<Args>(args)...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
