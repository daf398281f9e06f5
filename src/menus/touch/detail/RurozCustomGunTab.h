#pragma once
#include <vector>

#include "engine/core/Component.h"

// The detail tab of the player's custom guns ("CustomGunsDetailTab"): one detail panel per gun of `guns`
// (numbers, in the custom-gun grid's card order), each showing its gun's name, parts and colours. The
// panels are built when the tab is shown (a card's jump shows it first), never while the guns change
// behind another screen.
class RurozCustomGunTab : public engine::Component {
public:
    std::vector<int> guns;

    void Rebuild();

protected:
    void OnEnable() override { Rebuild(); }
};
