#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

// Turns its object to face `target` every frame.
class LookAt : public engine::Component {
public:
    engine::Ref<engine::Object> target;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;
};
