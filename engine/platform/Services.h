#pragma once
// The platform services of the running program, reached from anywhere.
//
// The backend installs its instances at start and keeps ownership; tests install theirs
// through ScopedServices. Reaching a service that is not installed is a programming error:
// it is logged and thrown as MissingServiceError. Main thread only.
#include <stdexcept>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Browser.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/Vibrator.h"

namespace engine {

class MissingServiceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Non-owning; an empty pointer means "not installed".
struct ServiceSet {
    PreferenceStore* prefs = nullptr;
    PublisherSdk* sdk = nullptr;
    engine::Vibrator* vibrator = nullptr;
    engine::Browser* browser = nullptr;
    AppInfo* app = nullptr;
    engine::Audio* audio = nullptr;
    bool operator==(const ServiceSet&) const = default;
};

class Services {
public:
    static PreferenceStore& Prefs();
    static PublisherSdk& Sdk();
    static engine::Vibrator& Vibrator();
    static engine::Browser& Browser();
    static AppInfo& App();
    static engine::Audio& Audio();

    // Each installed instance must outlive its installation.
    static void Install(const ServiceSet& services);
    static void InstallPrefs(PreferenceStore* prefs);
    static void InstallSdk(PublisherSdk* sdk);
    static void InstallVibrator(engine::Vibrator* vibrator);
    static void InstallBrowser(engine::Browser* browser);
    static void InstallApp(AppInfo* app);
    static void InstallAudio(engine::Audio* audio);
    static const ServiceSet& Current();
};

}  // namespace engine
