/*
 * Checks frame rate and sleep settings before storing them, then calls the backend's hook.
 */
#include "engine/platform/AppInfo.h"

#include "engine/core/Log.h"

namespace engine {

void BasicAppInfo::SetTargetFrameRate(int framesPerSecond) {
    // The special value -1 lies outside the range, so it is tested apart; 0 and 1001 are refused.
    if (framesPerSecond != kPlatformFrameRate &&
        (framesPerSecond < 1 || framesPerSecond > kMaxFrameRate)) {
        Log::Error("app: target frame rate " + std::to_string(framesPerSecond) +
                   " refused; keeping " + std::to_string(frameRate_));
        return;
    }
    frameRate_ = framesPerSecond;
    // Runs after the store, so a hook reading TargetFrameRate() gets the new value.
    OnTargetFrameRateChanged();
}

void BasicAppInfo::SetSleepTimeout(int seconds) {
    if (seconds != kNeverSleep && seconds != kSystemSleep && seconds <= 0) {
        Log::Error("app: sleep time-out " + std::to_string(seconds) + " refused; keeping " +
                   std::to_string(sleepTimeout_));
        return;
    }
    sleepTimeout_ = seconds;
    OnSleepTimeoutChanged();
}

}  // namespace engine
