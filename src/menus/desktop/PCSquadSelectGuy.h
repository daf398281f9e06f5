#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}
class PCSquadSelect;

// One squad's portrait on the squad select page: a pick brings it forward, full size and full colour,
// over 0.2 s.
class PCSquadSelectGuy : public engine::Component {
public:
    engine::Ref<PCSquadSelect> squadSelect;
    engine::Ref<engine::Sprite> myTexture;
    int mySquadID = 1;
    bool selected = false;
    float lerpy = 0;

    void showSelected() { selected = true; }
    void showUnselected() { selected = false; }
    void OnClick();
    static void Register();

protected:
    void Update() override;
};
