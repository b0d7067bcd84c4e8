/*
 * Reshapes a tween's progress with one closed formula per curve, after pinning everything outside
 * (0, 1) to exactly 0 or 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// The customary overshoot of back easing: about 10 % past the end value.
constexpr double kBackOvershoot = 1.70158;
}  // namespace

double ApplyEase(Ease ease, double t) {
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad: {
            if (t < 0.5) return 2 * t * t;
            double u = 2 - 2 * t;
            return 1 - u * u / 2;
        }
        case Ease::OutBack: {
            double u = t - 1;
            // At t = 0.5, u is -0.5 and the result is 1 - 0.338 + 0.425, about 1.088: already past
            // the end before settling back to 1.
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutSine:
            return (1 - std::cos(std::numbers::pi * t)) / 2;
    }
    return t;
}

}  // namespace engine
