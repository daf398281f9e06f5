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

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Gear::VisitFields(s, visit);
        visit("disableAccessories", s.disableAccessories);
        visit("disableScalpHair", s.disableScalpHair);
        visit("disableFaceHair", s.disableFaceHair);
        visit("disableNeck", s.disableNeck);
        visit("disableFaceAccessories", s.disableFaceAccessories);
        visit("isSkinnedMesh", s.isSkinnedMesh);
        visit("faceMaterialOverride", s.faceMaterialOverride);
    }
};
