#pragma once

namespace engine {
class Object;
}

// Small operations on scene objects shared by the game code.
class SceneObjectExtensions {
public:
    // Gives inst and every descendant the render layer, depth first.
    static void SetLayerRecursively(engine::Object* inst, int layer);
};
