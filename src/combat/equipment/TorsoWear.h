#pragma once
#include <memory>

#include "combat/equipment/Gear.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// A uniform: the garment's own arms, when its sleeves leave them bare, wear the skin of the wearer's head.
class TorsoWear : public Gear {
public:
    // The renderer of the garment's bare arms; none for covered arms.
    engine::Ref<engine::Renderer> armsOverride;
    std::shared_ptr<engine::Material> whiteManArmSkin, blackManArmSkin;

    // The arms take the light or the dark skin; without arms nothing changes.
    void SetSkin(bool whiteGuy);
};
