#pragma once
// The store release's publisher SDK: the start-up handshake the game waits on.
#include <functional>
#include <vector>

namespace engine {

// Calls `call` after `seconds` of game time; the runtime provides it (delayed calls).
using DeferCall = std::function<void(double seconds, std::function<void()> call)>;

class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;
    // onReady is called once, when the SDK may be used.
    virtual void Initialize(std::function<void()> onReady) = 0;
    // Announces that a time-based game has started; onContinue is called once, when the game
    // may go on.
    virtual void GameStarted(std::function<void()> onContinue) = 0;
};

// Stands in for the SDK in builds without it. Each call is answered exactly once, after its
// delay: at once and synchronously for zero (the default), otherwise through `defer`, so the
// caller is never blocked. Calling again is not an error: the new call gets its own answer,
// with a warning in the log, since the game makes each call once.
class StandInPublisherSdk : public PublisherSdk {
public:
    explicit StandInPublisherSdk(DeferCall defer = {});

    void Initialize(std::function<void()> onReady) final;
    void GameStarted(std::function<void()> onContinue) final;

    // The runtime's delayed calls, used for non-zero delays.
    void SetDefer(DeferCall defer) { defer_ = std::move(defer); }
    // Seconds; zero, negative or not a number all mean "at once".
    void SetReadyDelay(double seconds) { delays_[kInitialize] = seconds; }
    void SetGameStartedDelay(double seconds) { delays_[kGameStarted] = seconds; }
    double ReadyDelay() const { return delays_[kInitialize]; }
    double GameStartedDelay() const { return delays_[kGameStarted]; }

protected:
    enum Call { kInitialize = 0, kGameStarted = 1 };
    // Every call arrives here; the stand-in answers it after its delay.
    virtual void Receive(Call call, std::function<void()> callback);

private:
    DeferCall defer_;
    double delays_[2] = {0, 0};
    int calls_[2] = {0, 0};
};

// The stand-in that also counts the calls and, when told to hold, keeps the callbacks until
// the test releases them (to play an SDK that is slow or never answers).
class RecordingPublisherSdk : public StandInPublisherSdk {
public:
    using StandInPublisherSdk::StandInPublisherSdk;

    int InitializeCalls() const { return received_[kInitialize]; }
    int GameStartedCalls() const { return received_[kGameStarted]; }

    void SetHold(bool hold) { hold_ = hold; }
    int PendingReady() const { return int(pending_[kInitialize].size()); }
    int PendingGameStarted() const { return int(pending_[kGameStarted].size()); }
    // Call the held callbacks in call order; return how many were called.
    int ReleaseReady() { return Release(kInitialize); }
    int ReleaseGameStarted() { return Release(kGameStarted); }

protected:
    void Receive(Call call, std::function<void()> callback) override;

private:
    int Release(Call call);

    bool hold_ = false;
    int received_[2] = {0, 0};
    std::vector<std::function<void()>> pending_[2];
};

}  // namespace engine
