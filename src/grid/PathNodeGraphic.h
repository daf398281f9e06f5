#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "shell/PooledObject.h"

class Compass;

// A pooled marker along planned paths (waypoint nodes and arrows, time marks, path tips, the drawn
// ribbon), switched between an active and an idle material. The renderer reads the material and the
// enabled flag.
class PathNodeGraphic : public PooledObject {
public:
    enum class NodeType : int32_t { EndPoint = 0, CornerPoint = 1, StraightPath = 2 };

    NodeType nodeType = NodeType::EndPoint;
    std::string activeMaterial = "pathActive";
    std::string idleMaterial = "pathIdle";
    engine::Ref<Compass> rotationCompass;
    int32_t frameIndex = -1;

    std::string material;
    bool rendererEnabled = true;

    // On this marker and every marker below it.
    void SetActive(bool isActive);
    void SetEnabled(bool isEnabled);
    // Redraws the compass ring with no turn. It takes the pool's per-frame slot, where it does the same.
    void Tick() override;
    void Tick(float rot, float previousRot);

public:
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        PooledObject::VisitFields(s, visit);
        visit("nodeType", s.nodeType);
        visit("activeMaterial", s.activeMaterial);
        visit("idleMaterial", s.idleMaterial);
    }
};
