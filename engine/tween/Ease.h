#pragma once
// Easing curves: pure functions that reshape a tween's progress t in [0, 1]. They map
// 0 to 0 and 1 to 1; back-out overshoots past 1 on the way.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default of every property tween
    InOutQuad,
    OutBack,
    InOutSine,
};

// Progress clamped to [0, 1] before it is reshaped.
float ApplyEase(Ease ease, float t);

}  // namespace engine
