#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

// A currency readout: "G" + gold + " S" + silver + " CLIP" + the older campaign's fuel, every frame.
class CurrencyHelp : public engine::Component {
public:
    engine::Ref<engine::Label> tempMoneyLabel;
    int lastSilver = -1;
    int lastGold = -1;

protected:
    void Update() override;
};
