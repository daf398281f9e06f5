#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Covers its object's content with `lockPanel` (showing the stars needed on its "NumStarsText") until
// the player's star total reaches `requiredStars`. Re-applied each time the object is enabled, so it
// follows the total the header bar last counted.
class RurozStarLock : public engine::Component {
public:
    engine::Ref<engine::Object> lockPanel;
    int requiredStars = 0;

    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Start() override { Apply(); }
};
