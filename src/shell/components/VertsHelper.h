#pragma once
#include "engine/core/Component.h"

// Records its mesh's vertex count when it is created, for inspection.
class VertsHelper : public engine::Component {
public:
    int numVerts = 0;

protected:
    void Awake() override;
};
