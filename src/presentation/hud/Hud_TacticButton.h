#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// An older order button that a scene may carry: its icon glows orange while the pointer is over it
// (rising in 1/6 s, falling in 1/3 s of game time) and turns dark grey once its order was played.
class Hud_TacticButton : public engine::Component {
public:
    static inline const engine::Color orange{0.95f, 0.45f, 0.14f, 1};
    static inline const engine::Color darkGrey{0.3f, 0.3f, 0.3f, 1};

    // The icon, a sprite of the atlas (the tactic icons are atlas sprites here).
    engine::Ref<engine::Sprite> tacticIcon;
    int tacticId = 0;
    bool buttonOver = false;
    float hoverLerp = 0;
    bool alreadyPlayedTactic = false;

    void SetIcon(const std::string& s);
    void ButtonHover() { buttonOver = true; }
    void ButtonHoverOff() { buttonOver = false; }

protected:
    void Start() override;
    void Update() override;
};
