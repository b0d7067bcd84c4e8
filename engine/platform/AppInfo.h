#pragma once
// Application-wide settings the game asks of the platform, and the version text.
#include <string>

namespace engine {

class AppInfo {
public:
    // Target frame rate: let the platform pace frames (the display's rate on the desktop).
    static constexpr int kPlatformFrameRate = -1;
    static constexpr int kMaxFrameRate = 1000;
    // Sleep time-outs: never dim or lock the screen, or follow the device's setting.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    virtual ~AppInfo() = default;

    virtual int TargetFrameRate() const = 0;
    // kPlatformFrameRate or 1..kMaxFrameRate frames per second.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int SleepTimeout() const = 0;
    // Seconds (> 0), kNeverSleep or kSystemSleep.
    virtual void SetSleepTimeout(int seconds) = 0;
    virtual std::string Version() const = 0;
};

// Keeps the values; a bad value is logged and the old one kept. A backend that must act on
// a change derives from it and overrides the hooks, which run after a value was accepted.
class BasicAppInfo : public AppInfo {
public:
    explicit BasicAppInfo(std::string version = "0.0.0") : version_(std::move(version)) {}

    int TargetFrameRate() const override { return frameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override;
    int SleepTimeout() const override { return sleepTimeout_; }
    void SetSleepTimeout(int seconds) override;
    std::string Version() const override { return version_; }

protected:
    virtual void OnTargetFrameRateChanged() {}
    virtual void OnSleepTimeoutChanged() {}

private:
    std::string version_;
    int frameRate_ = kPlatformFrameRate;
    int sleepTimeout_ = kSystemSleep;
};

}  // namespace engine
