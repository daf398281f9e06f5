#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
class Widget;
}  // namespace engine

// The component every battle-screen button carries: a press sends the button's object name to the HUD's
// ButtonPressed (hover and leave to its OnMouseOver / OnMouseOut). A disabled button ignores presses, hover
// and background changes alike until the order menu clears the flag.
class Hud_TacOverlayButton : public engine::Component {
public:
    // The button's caption and the widgets of its children (taken on creation).
    engine::Ref<engine::Label> label;
    std::vector<engine::Ref<engine::Widget>> widgets;
    // The background sprite; may be absent.
    engine::Ref<engine::Sprite> background;
    bool disabled = false;

    void SetAlphaOnWidgets(float alpha);
    void SetLabel(const std::string& text);
    void MakeBackgroundOrange();
    void MakeBackgroundWhite();
    // Whitens the background (when there is one), then disables the button.
    void disable();

    // What the toolkit's button reports.
    void ButtonPressed();
    void ButtonOver();
    void ButtonOff();

protected:
    void Awake() override;
    void Start() override;

private:
    void setBackground(const char* sprite);
    bool hooked_ = false;
};
