/*
 * Checks how an event keeps to subscription order and copes when its handlers change: during a
 * raise, when a scoped connection ends, or after a handler throws. Handlers write to locals they
 * capture by reference, so the order and number of calls can be compared once Raise returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"

using namespace engine;

namespace {

TEST(EventTest, HandlersRunInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> seen;
    e.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    e.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

// The first handler removes b before its turn, so b is missing even from the first raise. The
// second raise removes it again with a token already used, which must do no harm.
TEST(EventTest, UnsubscribeDuringRaiseSkipsTheRemovedHandler) {
    Event<> e;
    std::vector<char> seen;
    EventToken b = 0;
    e.Subscribe([&] {
        seen.push_back('a');
        e.Unsubscribe(b);
    });
    b = e.Subscribe([&] { seen.push_back('b'); });
    e.Subscribe([&] { seen.push_back('c'); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(seen, (std::vector<char>{'a', 'c', 'a', 'c'}));
}

TEST(EventTest, HandlerCanRemoveItselfAndAddOthersDuringRaise) {
    Event<> e;
    int self = 0, added = 0;
    EventToken token = 0;
    token = e.Subscribe([&] {
        ++self;
        e.Unsubscribe(token);
        e.Subscribe([&] { ++added; });
    });
    e.Raise();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 0);  // waits for the next raise
    e.Raise();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 1);
    // The first handler ran once and so added one other, which is all that is left.
    EXPECT_EQ(e.SubscriberCount(), 1u);
}

TEST(EventTest, ScopedConnectionUnsubscribesWhenItEnds) {
    Event<> e;
    int calls = 0;
    {
        Connection c = e.Connect([&] { ++calls; });
        e.Raise();
        EXPECT_TRUE(e.HasSubscribers());
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(EventTest, ConnectionMayOutliveItsEvent) {
    Connection c;
    {
        Event<> e;
        c = e.Connect([] {});
    }
    c.Reset();  // must not touch the freed event
    EXPECT_FALSE(c.Connected());
}

// A handler that throws (the runtime logs it and goes on) must not leave the event
// thinking it is still being raised: removed handlers, and what they hold, are let go.
TEST(EventTest, AThrowingHandlerLeavesTheEventUsable) {
    Event<> e;
    auto held = std::make_shared<int>(0);
    EventToken holder = e.Subscribe([held] {});
    e.Subscribe([] { throw std::runtime_error("boom"); });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    e.Unsubscribe(holder);
    // Until the removal the count is 2, the local and the handler's copy; a removal put off by the
    // broken raise would leave it there.
    EXPECT_EQ(held.use_count(), 1);
    e.Clear();
    EXPECT_FALSE(e.HasSubscribers());
}

}  // namespace
