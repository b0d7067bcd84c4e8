#pragma once
// A multicast event. Handlers run in the order they subscribed. Subscribing or
// unsubscribing while the event is being raised is safe: a handler removed during a
// raise is not called afterwards, one added during a raise waits for the next raise.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

class Connection;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        EventToken token = ++state_->lastToken;
        state_->slots.push_back({token, std::move(handler)});
        return token;
    }

    // A connection that unsubscribes when it is destroyed or reset.
    [[nodiscard]] Connection Connect(Handler handler);

    void Unsubscribe(EventToken token) { state_->Remove(token); }

    bool HasSubscribers() const {
        for (auto& s : state_->slots)
            if (s.token) return true;
        return false;
    }
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (auto& s : state_->slots)
            if (s.token) ++n;
        return n;
    }
    void Clear() {
        for (auto& s : state_->slots) s.token = 0;
        state_->dirty = true;
        state_->Compact();
    }

    void Raise(Args... args) {
        auto keep = state_;  // a handler may end the event's owner
        State& st = *keep;
        // Ends the raise even when a handler throws, so later removals compact.
        struct RaiseScope {
            State& st;
            explicit RaiseScope(State& s) : st(s) { ++st.raising; }
            ~RaiseScope() {
                --st.raising;
                st.Compact();
            }
        } scope(st);
        const std::size_t count = st.slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (st.slots[i].token == 0) continue;
            // Copy: the handler may subscribe and grow the vector under us.
            Handler h = st.slots[i].handler;
            h(args...);
        }
    }

private:
    struct Slot {
        EventToken token;
        Handler handler;
    };
    struct State {
        std::vector<Slot> slots;
        EventToken lastToken = 0;
        int raising = 0;
        bool dirty = false;
        void Remove(EventToken token) {
            for (auto& s : slots)
                if (s.token == token) {
                    s.token = 0;
                    dirty = true;
                }
            Compact();
        }
        void Compact() {
            if (raising || !dirty) return;
            std::erase_if(slots, [](const Slot& s) { return s.token == 0; });
            dirty = false;
        }
    };
    std::shared_ptr<State> state_;
};

// Owns one subscription; members of this type make sure a destroyed subscriber is
// never called back.
class Connection {
public:
    Connection() = default;
    Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Reset();
            disconnect_ = std::exchange(o.disconnect_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }

    void Reset() {
        if (disconnect_) std::exchange(disconnect_, nullptr)();
    }
    bool Connected() const { return bool(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
Connection Event<Args...>::Connect(Handler handler) {
    EventToken token = Subscribe(std::move(handler));
    std::weak_ptr<State> weak = state_;
    return Connection([weak, token] {
        if (auto st = weak.lock()) st->Remove(token);
    });
}

}  // namespace engine
