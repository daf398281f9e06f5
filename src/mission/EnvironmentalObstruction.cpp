/*
 * Gives the object's renderer the materials of one of two path lists, loaded in list order on each
 * call; an object without a renderer stays as it is.
 */
#include "mission/EnvironmentalObstruction.h"

#include "engine/core/Object.h"
#include "engine/render/Materials.h"
#include "engine/render/Renderer.h"

void EnvironmentalObstruction::SetObstructing(bool isObstructing) {
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const std::string& path : isObstructing ? obstructing : notObstructing)
        materials.push_back(engine::Materials::Load(path));
    renderer->setSharedMaterials(std::move(materials));
}
