/*
 * Sorts a figure's attached head meshes into roles by comparing object names with the head's part
 * names. allSkinnedObjects must be filled before the call; each role's list is emptied first, so a
 * second call adds no duplicates.
 */
#include "presentation/figures/HeadModel.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

void HeadModel::SetupSkinnedObjects() {
    auto sort = [this](const std::vector<std::string>& parts,
                       std::vector<engine::Ref<engine::Object>>& into) {
        into.clear();
        for (auto& object : allSkinnedObjects) {
            if (!object) continue;
            for (const std::string& part : parts)
                if (object->name() == part) into.push_back(object);
        }
    };
    sort(scalp, skinnedScalpObjects);
    sort(beard, skinnedBeardObjects);
    sort(accessories, skinnedAccessoryObjects);
    sort(neck, skinnedNeckObjects);
    skinnedSkinMeshes.clear();
    for (auto& object : allSkinnedObjects) {
        if (!object) continue;
        // What is kept here is the Renderer, so a matching object without one is left out.
        for (const std::string& part : skinMeshes)
            if (object->name() == part)
                if (auto* r = object->GetComponent<engine::Renderer>()) skinnedSkinMeshes.emplace_back(r);
        if (!eyes.empty() && object->name() == eyes) eyesObject = object;
    }
}
