#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

// A selection toggle of the mission screens: a check box when its group is empty (the UAV option), one
// member of a radio group otherwise (the difficulty cards, the map's mode toggles). Its sprite's colour and
// its caption show the state; objects listed in `thingsToMakeActive` are shown only while it is selected.
class RurozSelectToggle : public engine::Component {
public:
    engine::Ref<engine::Sprite> colorChange;  // required
    engine::Ref<engine::Label> labelToRecolor;
    // The caption's key; "terroristHunt", "bombDefusal" and "extraction" also mark the mode toggles.
    std::string localizedString;
    engine::Color selectedColor{0, 1, 0, 1};
    engine::Color selectedLabelColor{0, 1, 0, 1};
    std::vector<engine::Ref<RurozSelectToggle>> toggleGroup;
    bool isUAV = false;
    bool selected = false;
    engine::Color startColor = engine::Color::white();
    engine::Color startLabelColor = engine::Color::white();
    std::vector<engine::Ref<engine::Object>> thingsToMakeActive;
    // Start selected when the next battle's mode is this one.
    bool selectedIfTerroristHunt = false, selectedIfBombDefusal = false, selectedIfExtraction = false;
    // The tab-style motion: a selected toggle rises to `tabbedHeight`, the others sink and pulse.
    bool useTabbedHeight = false;
    float tabbedHeight = 0.7121572f;
    float untabbedHeight = 0.775824f;
    float changeTabSpeed = 0.1f;
    bool STUPIDFLICKER = false;

    void Toggle(bool aTo);
    void OnClick();

    static void Register();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPlainCaption();
    void ShowColoredCaption();
    static void ShowThings(const RurozSelectToggle& toggle, bool shown);
};
