#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class ColorTween;
class Object;
}  // namespace engine

// The mission brief over a mission panel, faded in and out by its tweens.
class RurozShowMissionBrief : public engine::Component {
public:
    bool showingBrief = false;
    std::vector<engine::Ref<engine::ColorTween>> fadeUp, fadeDown;
    engine::Ref<engine::Object> briefButton;
    // The brief's touch area: it takes taps only while the brief shows.
    engine::Ref<engine::Button> briefCollider;

    void fade();

    static void Register();
};

// The button that shows or hides a mission brief.
class RurozShowMissionBriefButton : public engine::Component {
public:
    engine::Ref<RurozShowMissionBrief> brief;

    void OnClick();
};
