/*
 * Gives the haptic pulse, reading the vibration setting at each call so that a change applies at
 * once.
 */
#include "game/calendar/EventHaptics.h"

#include "game/persistence/PrefsData.h"
#include "game/sound/HapticFeedbackGenerator.h"

namespace game {

void MediumImpactPulse() {
    if (PrefsData::VIBRATION_ENABLED.Get()) HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
}

}  // namespace game
