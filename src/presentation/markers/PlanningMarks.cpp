/*
 * Places the open planning tool's marks on the battle and takes them away again. Callers mostly go
 * through show, where an empty position means hide. The icon marks must first be fetched by
 * spawnIcons and are afterwards only moved and switched, while the grenades, the blast ring and
 * the foot square are built on first use and then kept inactive between uses. The wedge icons work
 * differently: each showWedgeOffers call gives up the old set and spawns a new one.
 */
#include "presentation/markers/PlanningMarks.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Sprite.h"
#include "grid/GridMeshData.h"
#include "presentation/figures/GridMeshView.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/markers/OverlayManager.h"

namespace {
engine::Sprite* spriteOf(OverlayElement& marker) {
    return marker.gameObject()->GetComponentInChildren<engine::Sprite>(true);
}

// A flat ring on the floor, `across` wide and a tenth of that thick, around the object's origin.
GridMeshData ringMesh(float across) {
    GridMeshData data;
    // The band is a tenth of the radius: 1.6 across gives an outer radius of 0.8 and an inner one
    // of 0.72, so 0.08 of floor is covered.
    const float outer = across * 0.5f, inner = outer * 0.9f;
    std::vector<engine::Vector3> left, right;
    // Runs one step past the last segment, giving 49 pairs for 48 segments. The last pair falls on
    // the first one at a full turn and closes the strip; stopping earlier would leave a gap of 7.5
    // degrees.
    for (int i = 0; i <= PlanningMarks::kRingSegments; ++i) {
        const float a = 2 * 3.14159265f * float(i) / float(PlanningMarks::kRingSegments);
        left.push_back({std::cos(a) * outer, 0, std::sin(a) * outer});
        right.push_back({std::cos(a) * inner, 0, std::sin(a) * inner});
    }
    data.SetStrip(left, right, false);
    return data;
}
}  // namespace

// Returns null while there is no overlay manager, so callers have to check the result.
PlanningMarks* PlanningMarks::Instance() {
    OverlayManager* overlay = OverlayManager::m.get();
    if (!overlay) return nullptr;
    auto* marks = overlay->GetComponent<PlanningMarks>();
    return marks ? marks : overlay->gameObject()->AddComponent<PlanningMarks>();
}

void PlanningMarks::spawnIcons() {
    OverlayManager* overlay = OverlayManager::m.get();
    // The first icon stands for the whole set: once it is held, a repeated call takes nothing more
    // from the overlay.
    if (!overlay || icons_[0]) return;
    // The order here is the one icon() indexes by, so the two must change together.
    icons_ = {overlay->SpawnFullCoverIcon(), overlay->SpawnHalfCoverIcon(), overlay->SpawnBombIcon(),
              overlay->SpawnExtractionIcon(), overlay->SpawnTargetIcon()};
    for (engine::Ref<OverlayElement>& h : healthIcons_) h = overlay->SpawnHealthIcon();
}

OverlayElement* PlanningMarks::icon(Mark mark, int index) const {
    switch (mark) {
        case Mark::FullCover:
            return icons_[0].get();
        case Mark::HalfCover:
            return icons_[1].get();
        case Mark::Bomb:
            return icons_[2].get();
        case Mark::Extraction:
            return icons_[3].get();
        case Mark::Target:
            return icons_[4].get();
        case Mark::Health:
            // Health is the one mark here that uses the index; one out of range gives null, which
            // showIcon ignores.
            return index >= 0 && index < kHealthIcons ? healthIcons_[size_t(index)].get() : nullptr;
        default:
            return nullptr;
    }
}

// The meaning of size depends on the mark: fuse seconds for a grenade, the full width for the
// blast ring, and unused for the rest.
void PlanningMarks::show(Mark mark, std::optional<engine::Vector3> at, int index, float size) {
    if (mark == Mark::Grenade) return showGrenade(index, at, size);
    if (mark == Mark::BlastRing) return showRing(at, size);
    if (mark == Mark::FootSquare) return showFootSquare(at);
    showIcon(icon(mark, index), at);
}

void PlanningMarks::showIcon(OverlayElement* marker, std::optional<engine::Vector3> at) {
    if (!marker) return;
    if (at) marker->worldPosition = *at;
    // Only the sprite is switched, so the element stays held in its slot for the next show. When
    // hiding, the last position is left as it was.
    if (engine::Sprite* sprite = spriteOf(*marker)) sprite->setEnabled(at.has_value());
}

void PlanningMarks::showGrenade(int index, std::optional<engine::Vector3> at, float fuseSeconds) {
    if (index < 0 || index >= kGrenades) return;
    Grenade& g = grenades_[size_t(index)];
    if (!at) {
        // The body is kept for the next show, but the fuse label is given up and its ref cleared,
        // so that showing the grenade again spawns a fresh label.
        if (engine::Object* body = g.body.get()) body->SetActive(false);
        if (OverlayElement* fuse = g.fuse.get()) fuse->isActive = false;
        g.fuse.reset();
        return;
    }
    if (!g.body) {
        engine::Object* body =
            engine::Primitives::Create(engine::PrimitiveType::Cube, "PlannedGrenade" + std::to_string(index));
        body->transform().setLocalScale({0.3f, 0.3f, 0.3f});
        if (auto* renderer = body->GetComponent<engine::MeshRenderer>())
            renderer->material()->setColor(engine::Color(0.35f, 0.45f, 0.2f, 1));
        g.body = body;
    }
    g.body->SetActive(true);
    g.body->transform().setPosition(*at);
    // The fuse label follows the grenade; a new one when its time changed.
    if (g.fuse && g.fuseSeconds != fuseSeconds) {
        // Going from 2 to 3 seconds drops the old label here and spawns another below. Moving the
        // grenade with the time unchanged keeps the label.
        g.fuse->isActive = false;
        g.fuse.reset();
    }
    if (!g.fuse)
        if (OverlayManager* overlay = OverlayManager::m.get())
            g.fuse = overlay->SpawnGrenadeTimer(fuseSeconds, *g.body);
    // Stored even if no label could be spawned; the next show tries again, because the fuse ref is
    // still empty.
    g.fuseSeconds = fuseSeconds;
}

void PlanningMarks::showRing(std::optional<engine::Vector3> at, float across) {
    if (!at) {
        if (engine::Object* ring = ring_.get()) ring->SetActive(false);
        return;
    }
    if (!ring_) ring_ = engine::Object::Create("GrenadeRadius");
    engine::Object& ring = *ring_;
    ring.SetActive(true);
    ring.transform().setPosition(*at);
    // The mesh is rebuilt only for a new width, so moving a ring of constant size costs just the
    // position change above. The component test covers a ring object that has no mesh yet although
    // ringAcross_ already matches.
    if (across != ringAcross_ || !ring.GetComponent<GridMeshView>()) {
        auto* view = ring.GetComponent<GridMeshView>();
        if (!view) view = ring.AddComponent<GridMeshView>();
        view->Show(ringMesh(across));
        if (auto* renderer = ring.GetComponent<engine::MeshRenderer>())
            renderer->material()->setColor(engine::Color(1, 0.45f, 0.1f, 0.8f));
        ringAcross_ = across;
    }
}

void PlanningMarks::dressTutorialMarks(engine::Object* ghost, engine::Object* ring) {
    // The mesh view doubles as the sign that the ring is dressed, as the GhostBody child does for
    // the ghost below. Repeated calls therefore add nothing, and either pointer may be null.
    if (ring && !ring->GetComponent<GridMeshView>()) {
        ring->AddComponent<GridMeshView>()->Show(ringMesh(1.6f));
        if (auto* renderer = ring->GetComponent<engine::MeshRenderer>())
            renderer->material()->setColor(engine::Color(1, 0.6f, 0.1f, 0.9f));
    }
    if (ghost && !ghost->FindChild("GhostBody")) {
        // The tutorial tool turns the ghost to (270, facing, 0), which stands its local z up and lays its
        // local -y along the facing: the figure is built so, an upright soldier looking along -y, his visor
        // and an arrow on the floor before him pointing the way, so that the facing reads from above.
        const struct {
            const char* name;
            engine::Vector3 at, size;
            float twist;  // degrees about the figure's upright axis
        } parts[] = {{"GhostBody", {0, 0, 0.75f}, {0.5f, 0.3f, 1.2f}, 0},
                     {"GhostHead", {0, 0, 1.55f}, {0.32f, 0.32f, 0.32f}, 0},
                     {"GhostNose", {0, -0.25f, 1.55f}, {0.2f, 0.2f, 0.1f}, 0},
                     {"GhostShaft", {0, -0.75f, 0.03f}, {0.14f, 0.8f, 0.04f}, 0},
                     {"GhostArrowhead", {0, -1.15f, 0.03f}, {0.34f, 0.34f, 0.04f}, 45}};
        for (const auto& part : parts) {
            engine::Object* o = engine::Primitives::Create(engine::PrimitiveType::Cube, part.name, ghost);
            // Position, turn and scale are all local to the ghost, so the figure follows when the
            // ghost is moved or turned.
            o->transform().setLocalPosition(part.at);
            o->transform().setLocalEulerAngles({0, 0, part.twist});
            o->transform().setLocalScale(part.size);
            if (auto* renderer = o->GetComponent<engine::MeshRenderer>())
                renderer->material()->setColor(engine::Color(0.6f, 0.85f, 1, 0.55f));
        }
    }
}

void PlanningMarks::showWedgeOffers(const std::vector<engine::Vector3>& doors, int chosen) {
    for (engine::Ref<OverlayElement>& icon : wedgeIcons_)
        if (icon) icon->isActive = false;
    // The old icons go before the overlay is looked up, so an empty door list, or a missing
    // overlay, still clears the offers.
    wedgeIcons_.clear();
    OverlayManager* overlay = OverlayManager::m.get();
    if (!overlay) return;
    const engine::Color white = engine::Color::white(), grey{0.5f, 0.5f, 0.5f, 1};
    // A chosen index that matches no door, such as -1, leaves all the icons grey. A door whose
    // icon could not be spawned is skipped, so positions in wedgeIcons_ need not match those in
    // doors.
    for (size_t i = 0; i < doors.size(); ++i)
        if (OverlayElement* icon = overlay->SpawnDoorWedgeIcon(doors[i], int(i) == chosen ? white : grey))
            wedgeIcons_.emplace_back(icon);
}

void PlanningMarks::showFootSquare(std::optional<engine::Vector3> at) {
    if (!at) {
        if (engine::Object* square = footSquare_.get()) square->SetActive(false);
        return;
    }
    if (!footSquare_) {
        // A thin plate a little smaller than the cell, so the cell's edges show around it.
        engine::Object* square = engine::Primitives::Create(engine::PrimitiveType::Cube, "FootSquare");
        square->transform().setLocalScale({0.85f, 0.02f, 0.85f});
        if (auto* renderer = square->GetComponent<engine::MeshRenderer>())
            renderer->material()->setColor(engine::Color(0.3f, 0.75f, 1, 0.45f));
        footSquare_ = square;
    }
    // Needed on each show, since hiding only deactivates the plate and keeps it.
    footSquare_->SetActive(true);
    footSquare_->transform().setPosition(*at);
}
