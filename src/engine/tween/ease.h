#pragma once

namespace engine {

// After Linear, each family comes as In, Out, InOut.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Carries the Back eases a tenth past their end.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Progress at time t: exactly 0 up to t = 0, and exactly 1 from t = 1.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
