#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

// A side-menu entry's label: the caption over a background bar that is also the click area, and the star
// lock (an icon and the stars still needed; a locked entry takes no clicks).
class PCBackgroundyLabel : public engine::Component {
public:
    // Canvas units of one unit of the bar's x scale.
    static constexpr float kBarUnit = 30;

    engine::Ref<engine::Label> myLabel;
    engine::Ref<engine::Sprite> backgroundButton;
    engine::Ref<engine::Sprite> starIcon;
    engine::Ref<engine::Label> starCountLabel;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Widget> area;

    std::string text() const;
    void text(const std::string& value);
    std::string font() const;
    void font(const std::string& value);
    engine::Color color() const;
    void color(engine::Color value);
    void backgroundScale(float value);
    void setStarStuff(int starsRequired);

    // A label in the side menu's look under `parent`.
    static PCBackgroundyLabel* Create(engine::Object* parent, const std::string& name, int fontSize);
};
