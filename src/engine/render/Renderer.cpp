/*
 * Keeps the list of enabled renderers and each renderer's materials. OnEnable and Unregister
 * maintain the list, with liveIndex_ as the renderer's place in it, or -1 when it is absent.
 * materials_ and ownCopy_ run in parallel, slot for slot; material() and materials() go through
 * MakeOwnCopy, which copies a slot once and then flags it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"

namespace engine {

// When the read fails or the list is empty, answers false and leaves the renderer unchanged.
bool Renderer::MaterialPaths::Read(const FieldReader& f, const std::string& key, Renderer& renderer) const {
    std::vector<std::string> paths;
    if (!f.Read(key, paths) || paths.empty()) return false;
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& path : paths) materials.push_back(Materials::Load(path));
    renderer.setSharedMaterials(std::move(materials));
    return true;
}

// liveIndex_ is not copied and stays -1, so a clone joins the live list only through its own
// OnEnable.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      useLightProbes(other.useLightProbes),
      sortingOrder(other.sortingOrder),
      kind_(other.kind_),
      materials_(other.materials_),
      ownCopy_(other.materials_.size(), false) {}

Renderer::~Renderer() {
    // The list holds raw pointers, so a destroyed renderer must leave it; after OnDisable this
    // does nothing.
    Unregister();
}

void Renderer::OnEnable() {
    if (liveIndex_ >= 0) return;
    liveIndex_ = int(live_.size());
    live_.push_back(this);
}

void Renderer::OnDisable() {
    Unregister();
}

void Renderer::Unregister() {
    if (liveIndex_ < 0) return;
    // Swap-remove keeps enabling and disabling constant-time however many renderers there are.
    Renderer* last = live_.back();
    // With A, B, C live, removing A moves C to slot 0 and leaves C, B. When this renderer is
    // itself the last, the moves change nothing, and the -1 must be set after them.
    live_[size_t(liveIndex_)] = last;
    last->liveIndex_ = liveIndex_;
    live_.pop_back();
    liveIndex_ = -1;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        ownCopy_[0] = false;
    }
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

void Renderer::MakeOwnCopy(size_t slot) {
    if (ownCopy_[slot]) return;
    if (materials_[slot]) {
        materials_[slot] = std::make_shared<Material>(*materials_[slot]);
        materials_[slot]->name += " (Instance)";
    } else {
        materials_[slot] = std::make_shared<Material>();
    }
    ownCopy_[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) {
        materials_.push_back(std::make_shared<Material>());
        ownCopy_.push_back(true);
    }
    MakeOwnCopy(0);
    return materials_[0];
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    setSharedMaterial(std::move(material));
    // Must follow the call above, which clears the flag and makes sure slot 0 exists.
    ownCopy_[0] = true;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) MakeOwnCopy(i);
    return materials_;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), true);
}

std::optional<Bounds> Renderer::CombinedBounds(const Object& root, bool includeInactive) {
    std::optional<Bounds> all;
    for (Renderer* r : root.GetComponentsInChildren<Renderer>(includeInactive)) {
        // Starting from the first renderer's box keeps the world origin from being included by
        // default.
        if (!all) {
            all = r->bounds();
        } else {
            all->Encapsulate(r->bounds());
        }
    }
    return all;
}

}  // namespace engine
