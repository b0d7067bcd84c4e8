/*
 * Swaps in its own services and later restores the saved set, so nested scopes must end in reverse
 * order.
 */
#include "engine/platform/ScopedServices.h"

namespace engine {

ScopedServices::ScopedServices(std::string version)
    : previous_(Services::Current()), app_(std::move(version)) {
    Services::Install({&prefs_, &sdk_, &vibrator_, &browser_, &app_, &audio_});
}

ScopedServices::~ScopedServices() {
    Services::Install(previous_);
}

}  // namespace engine
