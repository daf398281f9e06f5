#pragma once
#include <string>

#include "engine/core/Component.h"

// A jump to the owned-guns screen. It jumps whatever the player owns: the screen itself says when the
// list is empty.
class RurozJumpIfHaveGuns : public engine::Component {
public:
    std::string panelName;
    void OnClick();

protected:
    void Awake() override;
};
