#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class GameCamera;
namespace engine {
class Camera;
}

// The level's fly-by: a camera along a path of nodes, handed over to the tactical camera by Skip (a scene
// control may call it).
class LevelFlyby : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<engine::Object>> nodes;
    engine::Ref<GameCamera> gameCamera;

    // The turn's planning starts at once; the tactical camera takes over in 0.9 s.
    void Skip();
};
