#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Label.h"

// A caption whose colour follows the panel on screen: active on its own panel, inactive elsewhere, and
// the disabled colour while its button is disabled. The text comes from the string tables by key.
class RurozColorIfPanel : public engine::Component {
public:
    engine::Color onActiveColor{1, 1, 1, 1};
    engine::Color onInactiveColor{0.75f, 0.75f, 0.75f, 1};
    engine::Color onDisableColor{0.45f, 0.45f, 0.45f, 1};
    std::string panelName;
    std::string localizedText;
    // The caption; the label on the same object when none is set.
    engine::Ref<engine::Label> label;
    bool buttonDisabled = false;

protected:
    void Start() override;
    void Update() override;
};
