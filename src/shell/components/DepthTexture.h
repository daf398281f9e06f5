#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

// Holds a material for a depth-texture effect; it has no behaviour.
class DepthTexture : public engine::Component {
public:
    std::shared_ptr<engine::Material> mat;
};
