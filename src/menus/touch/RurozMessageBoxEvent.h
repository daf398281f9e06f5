#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/touch/RurozMessageBox.h"

// On each of the box's two buttons: a press runs OK or Cancel on the box.
class RurozMessageBoxEvent : public engine::Component {
public:
    bool OK = false;
    engine::Ref<RurozMessageBox> msgBox;
    void OnClick();

protected:
    void Awake() override;
};
