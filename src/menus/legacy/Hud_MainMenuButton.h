#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

// The base of a menu button's look: its caption and every widget of its object and children, collected
// when it is created, whose alpha can be set at once. The toolkit's click, hover and leave reach the three
// virtual operations with the button's object; they do nothing here.
class Hud_MainMenuButton : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    std::vector<engine::Ref<engine::Widget>> widgets;

    virtual void ButtonPressed(engine::Object* pressed);
    virtual void ButtonOver(engine::Object* pressed);
    virtual void ButtonOff(engine::Object* pressed);

    // Every collected widget gets alpha `a`, keeping its colour.
    void SetAlphaOnWidgets(float a);
    // The caption shows `s`, when there is one.
    void SetLabel(const std::string& s);

    static void Register();

protected:
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void OnClick();
    void OnHover(bool over);
};
