/*
 * Builds skinned renderers for body parts on one character. MergeEm destroys the renderers of the
 * previous merge, finds each part's parent and root bone by name from its own object, then adds a
 * renderer and binds its bones through GetBones. `newSkinnedRenderers` and `meshParents` run slot
 * for slot with `bodyParts`, a skipped part leaving its slot empty, and the next merge relies on
 * the former to know which renderers to remove.
 */
#include "shell/components/MergeSkinnedMeshes.h"

#include <algorithm>

#include "combat/BodyPart.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "shell/ScDebug.h"
#include "shell/components/SkinnedMeshTools.h"

namespace {

// Empty pieces are kept and spaces are not trimmed: "a,,b" gives three names, the middle one
// empty. Each piece thus holds its position in the bone list.
std::vector<std::string> SplitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Depth first, parent before children, so the starting object is at index 0.
void Collect(engine::Object* o, std::vector<engine::Object*>& out) {
    out.push_back(o);
    for (size_t i = 0; i < o->childCount(); ++i) Collect(o->GetChild(i), out);
}

}  // namespace

engine::Object* MergeSkinnedMeshes::FindRecursively(engine::Object* t, const std::string& name) {
    return t ? SkinnedMeshTools::FindByName(*t, name) : nullptr;
}

// `bones` serves just for the count in the warning; the search itself goes through `root`.
std::vector<engine::Ref<engine::Object>> MergeSkinnedMeshes::GetBones(
    const std::vector<engine::Object*>& bones, engine::Object* root,
    const std::vector<std::string>& nodeNames) {
    std::vector<engine::Ref<engine::Object>> out;
    for (const std::string& name : nodeNames) {
        engine::Object* found = root ? SkinnedMeshTools::FindByName(*root, name, true) : nullptr;
        if (!found)
            engine::Log::Warning("error!! no bone " + name + " under " +
                                 (root ? root->name() : std::string("none")) + " (of " +
                                 std::to_string(bones.size()) + " in the base skeleton)");
        // A missing bone still takes a slot, since skin weights refer to bones by position and
        // dropping one would shift those after it.
        out.emplace_back(found);
    }
    return out;
}

engine::Object* MergeSkinnedMeshes::GetBoneInChildren(engine::Object* bone, engine::Object* root) {
    if (!bone || !root) return nullptr;
    std::vector<engine::Object*> all;
    Collect(root, all);
    // Starting at 1 leaves out `root` itself, so asking for the root gives null.
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i] == bone) {
            ScDebug::Log(bone->name());
            return bone;
        }
    return nullptr;
}

void MergeSkinnedMeshes::MergeEm() {
    // The previous merge's renderers go, whatever the length of `meshes`.
    std::vector<engine::SkinnedMeshRenderer*> previous;
    for (const auto& r : newSkinnedRenderers)
        if (engine::SkinnedMeshRenderer* old = r.get()) {
            previous.push_back(old);
            engine::Object::Destroy(old);
        }
    newSkinnedRenderers.assign(bodyParts.size(), {});
    meshParents.assign(bodyParts.size(), {});

    std::vector<engine::Object*> skeleton;
    // The climb to the topmost parent gathers the whole hierarchy, used for the count in GetBones'
    // warning. Without a base mesh the list is empty and the merge still goes ahead.
    if (engine::SkinnedMeshRenderer* base = baseMesh.get()) {
        engine::Object* top = base->gameObject();
        while (top->parent()) top = top->parent();
        Collect(top, skeleton);
    }
    for (size_t i = 0; i < bodyParts.size(); ++i) {
        BodyPart* part = bodyParts[i].get();
        if (!part) continue;
        engine::Object* parent = FindRecursively(gameObject(), part->meshParent);
        engine::Object* root = FindRecursively(gameObject(), part->meshRoot);
        ScDebug::Log(std::to_string(i));
        if (!parent || !root || !part->mesh) {
            engine::Log::Warning("MergeEm: part " + std::to_string(i) + " skipped: " +
                                 (!parent ? "no object " + part->meshParent
                                  : !root ? "no root bone " + part->meshRoot
                                          : std::string("no mesh")));
            continue;
        }
        const auto held = parent->GetComponents<engine::SkinnedMeshRenderer>();
        // Renderers just passed to Destroy may still be listed on the object, so those in
        // `previous` do not count. One added earlier in this loop does: of two parts naming the
        // same parent, the second is skipped.
        if (std::any_of(held.begin(), held.end(), [&](engine::SkinnedMeshRenderer* r) {
                return std::find(previous.begin(), previous.end(), r) == previous.end();
            })) {
            engine::Log::Warning("MergeEm: part " + std::to_string(i) + " skipped: " + parent->name() +
                                 " holds a skinned renderer of its own");
            continue;
        }
        meshParents[i] = parent;
        auto* renderer = parent->AddComponent<engine::SkinnedMeshRenderer>();
        renderer->sharedMesh = part->mesh;
        renderer->sharedMaterial = part->mat;
        ScDebug::Log(std::to_string(part->mesh->bindposes.size()));
        // The names in `boneNames` must stand in the order of the mesh's bind poses, as bones are
        // matched to them by index.
        renderer->bones = GetBones(skeleton, root, SplitAtComma(part->boneNames));
        renderer->rootBone = root;
        newSkinnedRenderers[i] = renderer;
    }
}
