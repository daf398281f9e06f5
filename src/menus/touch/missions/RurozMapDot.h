#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

// A location's dot on the campaign map. It pulses while the player has the stars it asks for and is
// greyed otherwise; a click grows a line out of it and then opens its box for the mode chosen with the
// mode toggles. One dot is open at a time.
class RurozMapDot : public engine::Component {
public:
    static constexpr float kLineGrowthPerSecond = 350;
    static constexpr float kRingSmallest = 33.45052f;
    static constexpr float kRingLargest = 85.52873f;

    engine::Ref<engine::Sprite> orangeLine;  // its local x scale is the line's length
    float extendedLength = 175;
    float tempLength = 0.01f;
    // The boxes for hunt, bomb defusal and extraction.
    engine::Ref<engine::Object> missionBox, bombMissionBox, extractionMissionBox;
    bool isSelected = false;
    engine::Ref<engine::Sprite> pulsor;
    engine::Color glowColor = engine::Color::white();
    int starLock = 0;

    // The enabled dots.
    static std::vector<engine::Ref<RurozMapDot>>& allDots();
    // The mode whose box a dot opens: 0 hunt, 1 bomb defusal, 2 extraction.
    static inline int currentMode = 0;

    void TurnOff();
    void OnClick();
    engine::Object* BoxOf(int mode) const;

    static void Register();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Pulse();
};
