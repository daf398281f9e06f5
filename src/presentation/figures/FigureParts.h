#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Object;
class Renderer;
}  // namespace engine

// Small helpers the figure, clothing and head builders share: boxes with their own coloured material, the
// copy of a loaded model's meshes onto a figure, layers and tints.
class FigureParts {
public:
    // Layer of the friendly characters' renderers.
    static constexpr int kFriendlyLayer = 10;

    // A box of `size` at `at` under `parent`, drawn in its own material of `color`.
    static engine::Object* Box(engine::Object& parent, const std::string& name, engine::Vector3 size,
                               engine::Vector3 at, engine::Color color);
    static std::shared_ptr<engine::Material> Coloured(engine::Color color);

    // Copies every active mesh of `model` (in the model's order) onto `root`: one object of the same name
    // directly under root, sharing the mesh and the materials, placed as it sat in the model. Then
    // deactivates the model and returns the new objects in order.
    static std::vector<engine::Object*> AttachMeshesTo(engine::Object& model, engine::Object& root);

    // The object and its descendants on `layer`; `playerLayer` also keeps the renderers on light probes.
    static void SetLayerRecursive(engine::Object& object, int layer, bool playerLayer);
    // Puts an attached or hung piece on the friendly layer with its renderers on light probes.
    static void Prepare(engine::Object& object);

    // Tints every renderer of the object and of its immediate children with the packed colour
    // (red * 65536 + green * 256 + blue); a colour of 0 or below changes nothing. Returns how many
    // renderers took it.
    static int TintRenderers(engine::Object& object, int packedColor);
};
