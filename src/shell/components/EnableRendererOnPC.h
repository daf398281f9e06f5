#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Renderer;
}

// Hides a renderer (its own object's unless one is set) and switches off the scene's water effect, on
// creation, on every platform.
class EnableRendererOnPC : public engine::Component {
public:
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Component> water;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
};
