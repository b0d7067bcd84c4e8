#include "engine/platform/PublisherSdk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace {

using engine::RecordingPublisherSdk;
using engine::StandInPublisherSdk;

// Stands for the runtime's delayed calls: keeps them until the test runs them.
struct Deferred {
    // Pairs of delay in seconds and callback, in the order they were deferred.
    std::vector<std::pair<double, std::function<void()>>> calls;
    engine::DeferCall Hook() {
        // The hook captures this, so the Deferred object must stay in place for as long as an SDK
        // may call the hook; the tests declare it before the SDK.
        return [this](double seconds, std::function<void()> call) {
            calls.emplace_back(seconds, std::move(call));
        };
    }
};

TEST(StandInPublisherSdk, WithoutDelaysAnswersAtOnceAndOnce) {
    StandInPublisherSdk sdk;
    int ready = 0, started = 0;
    sdk.Initialize([&] { ++ready; });
    EXPECT_EQ(ready, 1);
    sdk.GameStarted([&] { ++started; });
    EXPECT_EQ(started, 1);
    // GameStarted must not run the Initialize callback a second time.
    EXPECT_EQ(ready, 1);
}

TEST(StandInPublisherSdk, DelaysGoThroughTheRuntimeWithoutBlocking) {
    Deferred deferred;
    StandInPublisherSdk sdk(deferred.Hook());
    sdk.SetReadyDelay(1.5);
    sdk.SetGameStartedDelay(0.25);
    int ready = 0, started = 0;
    sdk.Initialize([&] { ++ready; });
    sdk.GameStarted([&] { ++started; });
    // Both callbacks are still waiting in deferred, which shows that the calls returned without an
    // answer and without sleeping.
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(started, 0);
    ASSERT_EQ(deferred.calls.size(), 2u);
    EXPECT_DOUBLE_EQ(deferred.calls[0].first, 1.5);
    EXPECT_DOUBLE_EQ(deferred.calls[1].first, 0.25);
    // Running the stored calls by hand stands for the time having passed.
    deferred.calls[0].second();
    deferred.calls[1].second();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(started, 1);
}

TEST(StandInPublisherSdk, NonPositiveOrNanDelaysMeanAtOnce) {
    // NaN compares false with every number, so a check written as "delay <= 0" would let it
    // through to the runtime.
    for (double delay : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        Deferred deferred;
        StandInPublisherSdk sdk(deferred.Hook());
        sdk.SetGameStartedDelay(delay);
        int started = 0;
        sdk.GameStarted([&] { ++started; });
        EXPECT_EQ(started, 1) << delay;
        EXPECT_TRUE(deferred.calls.empty()) << delay;
    }
}

TEST(StandInPublisherSdk, ADelayWithoutTheRuntimeIsLoggedAndAnsweredAtOnce) {
    engine::LogCapture log;
    // No hook is passed, so the delay of 2 set below cannot be kept; the answer comes at once
    // because a caller waiting for it would otherwise hang.
    StandInPublisherSdk sdk;
    sdk.SetReadyDelay(2);
    int ready = 0;
    sdk.Initialize([&] { ++ready; });
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no deferred-call service"));
}

// A repeated call is logged but still answered, and its callback neither replaces nor reruns the
// first one.
TEST(StandInPublisherSdk, EveryRepeatedCallGetsOneAnswerOfItsOwn) {
    engine::LogCapture log;
    StandInPublisherSdk sdk;
    int first = 0, second = 0;
    sdk.GameStarted([&] { ++first; });
    sdk.GameStarted([&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(log.Contains("GameStarted called 2 times"));
}

TEST(StandInPublisherSdk, AnEmptyCallbackIsLogged) {
    engine::LogCapture log;
    StandInPublisherSdk sdk;
    // An empty std::function throws when called, so the SDK has to notice it before answering.
    sdk.Initialize({});
    EXPECT_TRUE(log.Contains("without a callback"));
}

TEST(RecordingPublisherSdk, CountsCallsAndAnswersLikeTheStandIn) {
    Deferred deferred;
    RecordingPublisherSdk sdk(deferred.Hook());
    // Only GameStarted is delayed; the two delays are independent, so Initialize is answered at
    // once below.
    sdk.SetGameStartedDelay(8);
    int ready = 0, started = 0;
    sdk.Initialize([&] { ++ready; });
    sdk.GameStarted([&] { ++started; });
    // Calls are counted when they are made, not when they are answered: GameStarted already counts
    // 1 while started is still 0.
    EXPECT_EQ(sdk.InitializeCalls(), 1);
    EXPECT_EQ(sdk.GameStartedCalls(), 1);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(started, 0);
    ASSERT_EQ(deferred.calls.size(), 1u);
    deferred.calls[0].second();
    EXPECT_EQ(started, 1);
}

TEST(RecordingPublisherSdk, HeldCallbacksWaitForTheirRelease) {
    RecordingPublisherSdk sdk;
    sdk.SetHold(true);
    // Each callback adds its own number, so the vector shows both who ran and in which order.
    std::vector<int> order;
    sdk.Initialize([&] { order.push_back(1); });
    sdk.Initialize([&] { order.push_back(2); });
    sdk.GameStarted([&] { order.push_back(3); });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(sdk.PendingReady(), 2);
    EXPECT_EQ(sdk.PendingGameStarted(), 1);

    // A release runs the waiting callbacks of one kind, oldest first, and returns how many it ran:
    // 2 here, then 0 because the queue is empty.
    EXPECT_EQ(sdk.ReleaseReady(), 2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(sdk.ReleaseReady(), 0);
    EXPECT_EQ(sdk.ReleaseGameStarted(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // Releasing adds nothing to the call count.
    EXPECT_EQ(sdk.InitializeCalls(), 2);
}

TEST(RecordingPublisherSdk, ACallMadeFromAReleasedCallbackIsHeldAgain) {
    RecordingPublisherSdk sdk;
    sdk.SetHold(true);
    int started = 0;
    // The inner GameStarted call arrives while ReleaseReady is running callbacks, so the SDK must
    // cope with being called again from inside a release.
    sdk.Initialize([&] { sdk.GameStarted([&] { ++started; }); });
    EXPECT_EQ(sdk.ReleaseReady(), 1);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(sdk.PendingGameStarted(), 1);
    // Ending the hold is not what answers the waiting call; the release below still finds it and
    // returns 1.
    sdk.SetHold(false);
    EXPECT_EQ(sdk.ReleaseGameStarted(), 1);
    EXPECT_EQ(started, 1);
}

}  // namespace
