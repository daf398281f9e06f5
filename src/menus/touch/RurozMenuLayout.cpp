/*
 * Makes the tabs, panels, buttons and texts from which the menu screens are put together. AddTab
 * creates a tab and enters it in the root's tabObjects, AddPanel appends panels to that tab, and
 * the static helpers put widgets on them. Both `tabs` and `root` have to be set before the first
 * tab is added.
 */
#include "menus/touch/RurozMenuLayout.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/ShellSceneKit.h"

const engine::Color RurozMenuLayout::kPlate(0.16f, 0.21f, 0.28f, 1);
const engine::Color RurozMenuLayout::kAccent(0.949f, 0.435f, 0.129f, 1);

engine::Object* RurozMenuLayout::Tab(const std::string& name) const {
    return tabs ? tabs->FindChild(name) : nullptr;
}

// Without a root the tab is created but not registered. Otherwise it goes in front of the first
// tab named `before`; an empty or unknown name makes the search end at order.end(), which appends
// it. With tabs A and B and `before` set to B, a new C gives A, C, B.
engine::Object* RurozMenuLayout::AddTab(const std::string& name, const std::string& before) {
    engine::Object* tab = engine::Object::Create(name, tabs);
    if (!root) return tab;
    auto& order = root->tabObjects;
    auto at = std::find_if(order.begin(), order.end(), [&](const engine::Ref<engine::Object>& o) {
        return !before.empty() && o && o->name() == before;
    });
    order.insert(at, engine::Ref<engine::Object>(tab));
    return tab;
}

engine::Object* RurozMenuLayout::AddPanel(engine::Object* tab, const std::string& name,
                                          const std::string& title) {
    // The count is taken before the panel exists, so the first panel sits at 0 and the third at 2
    // * StdWidth. Any other child put straight into the tab would count as well and leave a gap.
    float x = float(tab->childCount()) * RurozUISlider::StdWidth;
    engine::Object* panel = ShellSceneKit::AddChild(tab, name, {x, 0, 0});
    // A backdrop over the panel's width, so that each screen reads as a surface of its own.
    auto* backdrop = ShellSceneKit::AddSprite(panel, "Backdrop", "White", 1240, 560,
                                              engine::Color(0.09f, 0.12f, 0.17f, 0.92f), {0, -20, 0});
    backdrop->depth = -10;
    if (!title.empty()) AddText(panel, "Title", title, 44, {0, 225, 0}, kAccent)->font = "DejaVuSans-Bold";
    return panel;
}

engine::Button* RurozMenuLayout::AddButton(engine::Object* parent, const std::string& name,
                                           const std::string& caption, engine::Vector3 position, float width,
                                           float height) {
    engine::Sprite* plate = ShellSceneKit::AddSprite(parent, name, "White", width, height, kPlate, position);
    engine::Object* o = plate->gameObject();
    auto* button = o->AddComponent<engine::Button>();
    engine::Label* label = AddText(o, "Caption", caption, 28, {0, 0, 0});
    // Keeps the caption just above its own plate, whatever depth that has, in place of the fixed 5
    // that AddText gives.
    label->depth = plate->depth + 1;
    return button;
}

engine::Label* RurozMenuLayout::AddText(engine::Object* parent, const std::string& name,
                                        const std::string& text, int fontSize, engine::Vector3 position,
                                        engine::Color color) {
    engine::Label* label = ShellSceneKit::AddLabel(parent, name, text, fontSize, color, position);
    label->depth = 5;
    return label;
}
