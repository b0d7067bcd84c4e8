#include "game/calendar/EventHaptics.h"

#include "engine/platform/Services.h"
#include "engine/platform/Vibrator.h"
#include "game/persistence/PrefsData.h"

namespace game {

void MediumImpactPulse() {
    if (!PrefsData::VIBRATION_ENABLED.Get()) return;
    // 40 ms at 120 of 255, played once.
    engine::Services::Vibrator().VibrateWaveform({0, 40}, {0, 120});
}

}  // namespace game
