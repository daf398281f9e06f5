#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The ease curves of the tween system. Every curve maps 0 to 0 and 1 to 1 exactly, so a finished tween
// lands on its target value.
enum class Ease {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInOutCubic,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseOutExpo,
    EaseOutQuint,
};

class Easing {
public:
    Easing() = delete;

    // The curve a tween uses when it names none: the fast start and long settle of EaseOutExpo.
    static constexpr Ease kDefault = Ease::EaseOutExpo;

    // The eased fraction at `t`; t is clamped to [0, 1].
    static float Evaluate(Ease ease, float t);

    // Names as data files write them: "linear", "easeInQuad", "easeOutExpo", ... (none when unknown).
    static std::optional<Ease> FromName(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace engine
