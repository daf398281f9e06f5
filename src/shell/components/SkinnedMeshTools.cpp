/*
 * Rebuilds skinned renderers on another skeleton by matching bone names. AddSkinnedMeshTo creates
 * one object per source renderer, shares its mesh and material, and resolves each bone through
 * FindByName.
 */
#include "shell/components/SkinnedMeshTools.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace SkinnedMeshTools {

engine::Object* FindByName(engine::Object& root, const std::string& name, bool activeOnly) {
    // An inactive object hides its whole subtree from an active-only search, even children that
    // are active themselves.
    if (activeOnly && !root.activeSelf()) return nullptr;
    if (root.name() == name) return &root;
    for (size_t i = 0; i < root.childCount(); ++i)
        if (engine::Object* found = FindByName(*root.GetChild(i), name, activeOnly)) return found;
    return nullptr;
}

std::vector<engine::Object*> AddSkinnedMeshTo(engine::Object& source, engine::Object& target) {
    std::vector<engine::Object*> made;
    for (engine::SkinnedMeshRenderer* from :
         source.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        engine::Object* o = engine::Object::Create(from->gameObject()->name(), &target);
        // The object stays inactive until its mesh, material and bones are all set, so it does not
        // go live half filled.
        o->SetActive(false);
        auto* to = o->AddComponent<engine::SkinnedMeshRenderer>();
        to->sharedMesh = from->sharedMesh;
        to->sharedMaterial = from->sharedMaterial;
        for (const engine::Ref<engine::Object>& bone : from->bones) {
            engine::Object* match = bone ? FindByName(target, bone->name()) : nullptr;
            if (bone && !match) engine::Log::Info("the target has no bone " + bone->name());
            // A null is still added for a missing bone: a skinned mesh refers to bones by index,
            // and skipping one would shift those after it.
            to->bones.emplace_back(match);
        }
        if (from->rootBone) to->rootBone = FindByName(target, from->rootBone->name());
        o->SetActive(true);
        made.push_back(o);
    }
    return made;
}

}  // namespace SkinnedMeshTools
