/*
 * Builds tinted copies of equipment models for the item screens and marks a gun's part slots. A
 * path is resolved to a model, copied under the parent and turned, then tinted by what it carries:
 * a Gun goes through DressGun, a GunAttachment takes its kind's colour, anything else the gear
 * colour. Slot numbers tie kMountNames, Offers and MountOf together. Tinting overwrites whole
 * subtrees, so order matters: body before markers, and PaintParts only once the parts are fitted.
 */
#include "menus/touch/preview/RurozPreviewModel.h"

#include <array>

#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataWeapon.h"
#include "combat/equipment/EquipmentIds.h"
#include "combat/equipment/EquipmentModels.h"
#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunAttachment.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

using engine::Color;
using engine::Object;
using Type = EquipmentPiece::EquipmentType;

namespace {

const std::string kGuns = "Equipment/Guns/";
// DressGun indexes this by slot number, so the order must match the RurozListDataAttachment
// constants that Offers and MountOf switch on, and the length must match its loop bound of 7.
const std::array<const char*, 7> kMountNames = {"Mount_Grip",     "Mount_Optic",   "Mount_Suppressor",
                                                "Mount_IRDevice", "Mount_Trigger", "Mount_Light",
                                                "Mount_GasSystem"};

// The colours the previews show before the player paints them: the gun body dark, each kind of part in a
// colour of its own so that a fitted part reads at a glance.
const Color kBodyColor(0.28f, 0.30f, 0.33f, 1);
const Color kMountColor(0.95f, 0.6f, 0.15f, 1);
const Color kGearColor(0.42f, 0.46f, 0.34f, 1);

// Instantiate and PaintParts both take a part's colour from here, so it looks the same shown alone
// and fitted to a gun.
Color PartColor(Type type) {
    switch (type) {
        case Type::Grip:
            return {0.55f, 0.45f, 0.30f, 1};
        case Type::SightsOptics:
            return {0.12f, 0.14f, 0.16f, 1};
        case Type::Muzzle:
            return {0.20f, 0.22f, 0.25f, 1};
        case Type::UpperRail:
            return {0.60f, 0.10f, 0.10f, 1};
        case Type::SideRail:
            return {0.85f, 0.85f, 0.60f, 1};
        case Type::Trigger:
            return {0.70f, 0.55f, 0.10f, 1};
        case Type::GasSystem:
            return {0.30f, 0.40f, 0.55f, 1};
        default:
            return {0.5f, 0.5f, 0.5f, 1};
    }
}

// Recolours the object and everything below it, whatever colour it had, so anything that needs
// another colour must be painted afterwards.
void TintTree(Object& o, Color c) {
    if (auto* r = o.GetComponent<engine::Renderer>()) r->material()->setColor(c);
    for (size_t i = 0; i < o.childCount(); ++i) TintTree(*o.GetChild(i), c);
}

bool Offers(const RurozListDataWeapon& entry, int slot) {
    switch (slot) {
        case RurozListDataAttachment::Grip:
            return entry.gripSlot;
        case RurozListDataAttachment::Optic:
            return entry.opticSlot;
        case RurozListDataAttachment::Suppressor:
            return entry.suppressorSlot;
        case RurozListDataAttachment::IRDevice:
            return entry.irSlot;
        case RurozListDataAttachment::Trigger:
            return entry.triggerSlot;
        case RurozListDataAttachment::Light:
            return entry.lightSlot;
        case RurozListDataAttachment::GasSystem:
            return entry.gasSystemSlot;
    }
    // An unknown slot counts as not offered, so it gets no marker.
    return false;
}

// Where a slot's marker sits: the gun's mount point of that kind, the gun itself for the inner parts.
Object* MountOf(Gun& gun, int slot) {
    engine::Ref<Object>* point = nullptr;
    switch (slot) {
        case RurozListDataAttachment::Grip:
            point = &gun.gripParent;
            break;
        case RurozListDataAttachment::Optic:
            point = &gun.sightsParent;
            break;
        case RurozListDataAttachment::Suppressor:
            point = &gun.muzzleParent;
            break;
        case RurozListDataAttachment::IRDevice:
            point = &gun.upperRailParent;
            break;
        case RurozListDataAttachment::Light:
            point = &gun.sideRailParent;
            break;
        default:
            break;
    }
    // Trigger and GasSystem have no case above and land on the gun object, as does a slot whose
    // mount point is unset.
    return point && *point ? point->get() : gun.gameObject();
}

// Paints the body, then adds a cube for each slot the gun's catalogue entry offers. A gun outside
// kGuns or without an entry stays tinted but gets no markers.
void DressGun(Object& made, Gun& gun, const std::string& path) {
    gun.defaultColor = kBodyColor;
    // Must come before the markers are made: they hang below the gun, and this pass would paint
    // them in the body colour.
    TintTree(made, kBodyColor);
    if (path.rfind(kGuns, 0) != 0) return;
    // The catalogue lookup wants the id without its "MK_" prefix: if BattleId hands back "MK_A",
    // the entry looked up is "A".
    std::string id = EquipmentIds::BattleId(path.substr(kGuns.size()));
    if (id.rfind("MK_", 0) == 0) id = id.substr(3);
    RurozListDataWeapon* entry = RurozListDataWeapon::GetGunEntry(id);
    if (!entry) return;
    for (int slot = 0; slot < 7; ++slot) {
        if (!Offers(*entry, slot)) continue;
        Object* marker = engine::Primitives::Create(engine::PrimitiveType::Cube, kMountNames[size_t(slot)],
                                                    MountOf(gun, slot));
        marker->transform().setLocalScale({0.015f, 0.015f, 0.015f});
        if (auto* r = marker->GetComponent<engine::Renderer>()) r->material()->setColor(kMountColor);
    }
}

}  // namespace

int RurozPreviewModel::GearColor() {
    return Color::ToInt(kGearColor);
}

Object* RurozPreviewModel::Instantiate(const std::string& path, Object* parent) {
    // An empty path takes the same way out as a missing model: a warning and null, which callers
    // must expect.
    const Object* model = path.empty() ? nullptr : EquipmentModels::Load(path);
    if (!model) {
        engine::Log::Warning("no preview model at \"" + path + "\"");
        return nullptr;
    }
    Object* made = Object::Instantiate(*model, parent, false);
    // Three-quarters on to the menu's eye, which looks along +z: the models are built along z.
    made->transform().setLocalRotation(engine::Quaternion::Euler(12.f, 65.f, 0.f));
    if (Gun* gun = made->GetComponent<Gun>()) {
        DressGun(*made, *gun, path);
    } else if (auto* part = made->GetComponent<GunAttachment>()) {
        part->defaultColor = PartColor(part->equipmentType);
        TintTree(*made, part->defaultColor);
    } else {
        TintTree(*made, kGearColor);
    }
    return made;
}

Object* RurozPreviewModel::ForEntry(const RurozListDataItem& entry, Object* parent) {
    return Instantiate(entry.previewResourceString, parent);
}

// Reaches the parts through the gun's attachment handles rather than by walking the gun from its
// root, so the body keeps its colour; empty handles are skipped.
void RurozPreviewModel::PaintParts(Gun& gun) {
    for (engine::Ref<GunAttachment>* part :
         {&gun.gripAttachment, &gun.sightsAttachment, &gun.muzzleAttachment, &gun.upperRailAttachment,
          &gun.sideRailAttachment, &gun.triggerAttachment, &gun.gasSystemAttachment}) {
        if (!*part) continue;
        (*part)->defaultColor = PartColor((*part)->equipmentType);
        TintTree(*(*part)->gameObject(), (*part)->defaultColor);
    }
}
