#pragma once
#include "engine/core/Handle.h"
#include "presentation/markers/OverlayElement.h"

namespace engine {
class Sprite;
}
class Bomb;
class Character;

// A marker drawing a bar over a character (his shown health) or a bomb (its shown defusal time left). It
// switches itself off for good once there is nothing to show.
class HealthBar : public OverlayElement {
public:
    engine::Ref<Bomb> targetBomb;
    engine::Ref<Character> targetCharacter;
    engine::Ref<engine::Sprite> bar, background;

    void Tick() override;
    void ToggleVisible(bool toggle);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
