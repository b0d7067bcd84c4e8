#pragma once
// The browser and the application settings, through SDL.
#include "engine/platform/AppInfo.h"
#include "engine/platform/Browser.h"

namespace engine::sdl {

class SdlBrowser final : public Browser {
protected:
    bool Open(const std::string& url) override;
};

// Keeps the screen awake while the game asks for it (sleep time-out "never"); otherwise
// the system's screen saver and sleep apply.
class SdlAppInfo final : public BasicAppInfo {
public:
    using BasicAppInfo::BasicAppInfo;
    // Applies the current sleep setting; SDL itself keeps the screen awake by default.
    void ApplySleepTimeout() { OnSleepTimeoutChanged(); }

protected:
    void OnSleepTimeoutChanged() override;
};

}  // namespace engine::sdl
