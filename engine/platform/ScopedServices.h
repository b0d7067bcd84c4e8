#pragma once
// Installs in-memory and recording services for as long as it lives, then puts back
// whatever was installed before. For tests and simulations; scopes may nest.
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Services.h"

namespace engine {

class ScopedServices {
public:
    explicit ScopedServices(std::string version = "0.0.0-test");
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

    MemoryPreferenceStore& Prefs() { return prefs_; }
    RecordingPublisherSdk& Sdk() { return sdk_; }
    RecordingVibrator& Vibrator() { return vibrator_; }
    RecordingBrowser& Browser() { return browser_; }
    BasicAppInfo& App() { return app_; }
    RecordingAudio& Audio() { return audio_; }

private:
    ServiceSet previous_;
    MemoryPreferenceStore prefs_;
    RecordingPublisherSdk sdk_;
    RecordingVibrator vibrator_;
    RecordingBrowser browser_;
    BasicAppInfo app_;
    RecordingAudio audio_;
};

}  // namespace engine
