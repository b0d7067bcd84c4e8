/*
 * Answers the two handshake calls through one path: both public methods pass their callback to the
 * virtual Receive. The base answers at once or hands the callback to the deferred-call service.
 * The recording class counts the call first, then either holds the callback or lets the base
 * answer it.
 */
#include "engine/platform/PublisherSdk.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

StandInPublisherSdk::StandInPublisherSdk(DeferCall defer) : defer_(std::move(defer)) {}

void StandInPublisherSdk::Initialize(std::function<void()> onReady) {
    Receive(kInitialize, std::move(onReady));
}

void StandInPublisherSdk::GameStarted(std::function<void()> onContinue) {
    Receive(kGameStarted, std::move(onContinue));
}

void StandInPublisherSdk::Receive(Call call, std::function<void()> callback) {
    const std::string name =
        std::string("publisher SDK: ") + (call == kInitialize ? "Initialize" : "GameStarted");
    if (!callback) {
        Log::Error(name + " called without a callback; nothing to answer");
        return;
    }
    const int calls = ++calls_[call];
    if (calls > 1)
        Log::Warning(name + " called " + std::to_string(calls) + " times; answering each");
    const double delay = delays_[call];
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // takes the immediate path.
    if (!(delay > 0)) {
        callback();
        return;
    }
    if (!defer_) {
        Log::Error(name + " has a delay of " + std::to_string(delay) +
                   " s but no deferred-call service; answering at once");
        callback();
        return;
    }
    defer_(delay, std::move(callback));
}

void RecordingPublisherSdk::Receive(Call call, std::function<void()> callback) {
    ++received_[call];
    // An empty callback is never held; it goes on to the base, which logs the error.
    if (hold_ && callback)
        pending_[call].push_back(std::move(callback));
    else
        StandInPublisherSdk::Receive(call, std::move(callback));
}

int RecordingPublisherSdk::Release(Call call) {
    // Moved out first: a callback may make a new call that is held again.
    auto held = std::move(pending_[call]);
    // A moved-from vector has an unspecified content, so it is emptied before callbacks can add to
    // it.
    pending_[call].clear();
    for (auto& callback : held) callback();
    return int(held.size());
}

}  // namespace engine
