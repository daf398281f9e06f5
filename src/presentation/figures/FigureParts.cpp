/*
 * Makes coloured boxes, copies a loaded model's look onto a figure, and sets layers and tints on
 * the pieces. Box gives each piece its own material from Coloured, so recolouring one box leaves
 * the others as they were. AttachMeshesTo shares the model's meshes and materials and hides the
 * model afterwards; the objects it returns can then go to Prepare or SetLayerRecursive. Nothing is
 * kept here between calls.
 */
#include "presentation/figures/FigureParts.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

using engine::Object;

std::shared_ptr<engine::Material> FigureParts::Coloured(engine::Color color) {
    auto material = std::make_shared<engine::Material>("Standard");
    material->setColor(color);
    return material;
}

Object* FigureParts::Box(Object& parent, const std::string& name, engine::Vector3 size, engine::Vector3 at,
                         engine::Color color) {
    Object* box = engine::Primitives::Create(engine::PrimitiveType::Cube, name, &parent);
    box->transform().setLocalScale(size);
    box->transform().setLocalPosition(at);
    if (auto* renderer = box->GetComponent<engine::MeshRenderer>()) renderer->setMaterial(Coloured(color));
    return box;
}

std::vector<Object*> FigureParts::AttachMeshesTo(Object& model, Object& root) {
    std::vector<Object*> made;
    for (engine::MeshRenderer* source : model.GetComponentsInChildren<engine::MeshRenderer>()) {
        Object* from = source->gameObject();
        auto* filter = from->GetComponent<engine::MeshFilter>();
        // A renderer that is switched off or has no mesh filter makes no copy, so the returned
        // list can be shorter than the model's list of renderers.
        if (!source->enabled() || !filter) continue;
        Object* copy = Object::Create(from->name(), &root);
        // Where the piece sat in its model, relative to the model's root.
        engine::Vector3 at = from->transform().localPosition();
        engine::Vector3 scale = from->transform().localScale();
        // Climbs from the piece towards the model, folding in each parent's scale and position;
        // the model's own transform is left out. A piece at x = 1 under a parent at x = 3 with
        // scale 2 ends at 1 * 2 + 3 = 5.
        for (Object* up = from->parent(); up && up != &model; up = up->parent()) {
            engine::Vector3 s = up->transform().localScale();
            at = engine::Vector3{at.x * s.x, at.y * s.y, at.z * s.z} + up->transform().localPosition();
            scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
        }
        copy->transform().setLocalPosition(at);
        copy->transform().setLocalRotation(from->transform().localRotation());
        copy->transform().setLocalScale(scale);
        copy->AddComponent<engine::MeshFilter>()->sharedMesh = filter->sharedMesh;
        copy->AddComponent<engine::MeshRenderer>()->setSharedMaterials(source->sharedMaterials());
        made.push_back(copy);
    }
    model.SetActive(false);
    return made;
}

void FigureParts::SetLayerRecursive(Object& object, int layer, bool playerLayer) {
    object.SetLayerRecursively(layer);
    if (!playerLayer) return;
    for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true))
        r->useLightProbes = true;
}

void FigureParts::Prepare(Object& object) {
    SetLayerRecursive(object, kFriendlyLayer, false);
    for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true))
        r->useLightProbes = true;
}

// Goes one level down only: renderers on grandchildren keep their colour. Pure black packs to 0,
// so it counts as no tint.
int FigureParts::TintRenderers(Object& object, int packedColor) {
    if (packedColor <= 0) return 0;
    const engine::Color color = engine::Color::FromInt(packedColor);
    int tinted = 0;
    auto tint = [&](Object& o) {
        for (engine::Renderer* r : o.GetComponents<engine::Renderer>()) {
            r->material()->setColor(color);
            ++tinted;
        }
    };
    tint(object);
    for (size_t i = 0; i < object.childCount(); ++i) tint(*object.GetChild(i));
    return tinted;
}
