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

// Progress clamped to [0, 1] before it is reshaped. In double, as the clock is: a
// sequence maps its children's times through its ease.
double ApplyEase(Ease ease, double t);

}  // namespace engine
