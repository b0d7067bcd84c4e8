/*
 * Holds one program-wide set of service pointers and hands them out as references. Every getter
 * passes its slot through Require, which logs and throws on null. The installers just overwrite
 * slots: they free nothing, and installing null makes the next getter call throw.
 */
#include "engine/platform/Services.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so it is ready even when reached during another
// file's static initialization.
ServiceSet& Installed() {
    static ServiceSet services;
    return services;
}

template <typename T>
T& Require(T* service, const char* name) {
    if (!service) {
        std::string message = std::string("platform service ") + name +
                              " used before it was installed (Services::Install)";
        Log::Error(message);
        throw MissingServiceError(message);
    }
    return *service;
}

}  // namespace

PreferenceStore& Services::Prefs() {
    return Require(Installed().prefs, "Prefs");
}
PublisherSdk& Services::Sdk() {
    return Require(Installed().sdk, "Sdk");
}
engine::Vibrator& Services::Vibrator() {
    return Require(Installed().vibrator, "Vibrator");
}
engine::Browser& Services::Browser() {
    return Require(Installed().browser, "Browser");
}
AppInfo& Services::App() {
    return Require(Installed().app, "App");
}

engine::Audio& Services::Audio() { return Require(Installed().audio, "Audio"); }

void Services::Install(const ServiceSet& services) {
    Installed() = services;
}
void Services::InstallPrefs(PreferenceStore* prefs) {
    Installed().prefs = prefs;
}
void Services::InstallSdk(PublisherSdk* sdk) {
    Installed().sdk = sdk;
}
void Services::InstallVibrator(engine::Vibrator* vibrator) {
    Installed().vibrator = vibrator;
}
void Services::InstallBrowser(engine::Browser* browser) {
    Installed().browser = browser;
}
void Services::InstallApp(AppInfo* app) {
    Installed().app = app;
}
void Services::InstallAudio(engine::Audio* audio) { Installed().audio = audio; }
// Refers to the live set, which the next install changes; whoever wants to restore it must copy
// it, as ScopedServices does.
const ServiceSet& Services::Current() {
    return Installed();
}

}  // namespace engine
