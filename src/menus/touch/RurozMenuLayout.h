#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine
class RurozUISlider;

// The menu scene as it is being built, handed to every screen that adds itself to it: the UI root, the
// object holding the tabs and the menu root. Tabs added here are slid by the root in the order they
// were added; panels sit RurozUISlider::StdWidth apart in their tab.
struct RurozMenuLayout {
    engine::Object* uiRoot = nullptr;
    engine::Object* tabs = nullptr;
    RurozUISlider* root = nullptr;

    // The tab of that name; none when there is none.
    engine::Object* Tab(const std::string& name) const;
    // A new tab, registered with the root; placed before tab `before` when there is one of that name. The
    // back stack only keeps tabs below the one entered, so a screen leading to a tab must sit below it.
    engine::Object* AddTab(const std::string& name, const std::string& before = "");
    // A new panel at the end of the tab, with a title across its top ("" for none).
    engine::Object* AddPanel(engine::Object* tab, const std::string& name, const std::string& title);

    // Widgets in the menus' look. A button is a tinted plate with a centred caption child ("Caption").
    static engine::Button* AddButton(engine::Object* parent, const std::string& name,
                                     const std::string& caption, engine::Vector3 position, float width = 300,
                                     float height = 64);
    static engine::Label* AddText(engine::Object* parent, const std::string& name, const std::string& text,
                                  int fontSize, engine::Vector3 position,
                                  engine::Color color = engine::Color(0.92f, 0.94f, 0.96f, 1));
    static const engine::Color kPlate;
    static const engine::Color kAccent;
};
