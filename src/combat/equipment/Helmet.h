#pragma once
#include <string>

#include "combat/equipment/Gear.h"

// A helmet or a piece of face gear, with the parts of the head model it hides while worn.
class Helmet : public Gear {
public:
    bool disableAccessories = false;
    bool disableScalpHair = false;
    bool disableFaceHair = false;
    bool disableNeck = false;
    bool disableFaceAccessories = false;
    // Skinned to the body; otherwise nonSkinnedMeshObject is fixed to the head.
    bool isSkinnedMesh = false;
    engine::Ref<engine::Object> nonSkinnedMeshObject;
    // A face material worn with the piece; empty for none.
    std::string faceMaterialOverride;
};
