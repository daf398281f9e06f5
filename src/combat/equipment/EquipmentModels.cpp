#include "combat/equipment/EquipmentModels.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataWeapon.h"
#include "combat/equipment/EquipmentIds.h"
#include "combat/equipment/Grenade.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunAttachment.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/HelmetAttachment.h"
#include "combat/equipment/TorsoWear.h"
#include "combat/equipment/Vest.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

using engine::Object;
using engine::Vector3;
using Type = EquipmentPiece::EquipmentType;

namespace {

const std::string kGuns = "Equipment/Guns/";
const std::string kParts = "Equipment/Attachments/";
const std::string kGear = "Equipment/Gear/";
const std::string kConsumables = "Equipment/Consumables/";
const std::string kShapes = "Equipment/Shapes";

// The catalogue entries of a category, without the lookup's logging (a missing model is asked about
// before it is loaded).
RurozListDataItem* FindEntry(const char* category, const std::function<bool(RurozListDataItem&)>& match) {
    RurozListData* list = RurozData::Instance()->GetRurozListData(category);
    if (!list) return nullptr;
    list->CheckData();
    for (RurozListDataItem* item : list->data)
        if (item && match(*item)) return item;
    return nullptr;
}

bool Named(const RurozListDataItem& item, const std::string& id) {
    return item.gameObject() && item.gameObject()->name() == id;
}

// The catalogue id a model path names: the path's id without the menu prefix, resolved to a battle id.
std::string EntryId(const std::string& path, const std::string& folder) {
    std::string id = EquipmentIds::BattleId(path.substr(folder.size()));
    return id.rfind("MK_", 0) == 0 ? id.substr(3) : id;
}

Object* Box(Object& parent, const char* name, Vector3 size, Vector3 at) {
    Object* box = engine::Primitives::Create(engine::PrimitiveType::Cube, name, &parent);
    box->transform().setLocalScale(size);
    box->transform().setLocalPosition(at);
    return box;
}

Object* Point(Object& parent, const char* name, Vector3 at) {
    Object* point = Object::Create(name, &parent);
    point->transform().setLocalPosition(at);
    return point;
}

// Three numbers of a shape's field, or `fallback` when the field is not three numbers.
Vector3 Triple(const nlohmann::json& shape, const char* field, Vector3 fallback) {
    const auto it = shape.find(field);
    if (it == shape.end() || !it->is_array() || it->size() != 3) return fallback;
    for (const nlohmann::json& v : *it)
        if (!v.is_number()) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// The boxes of a model's look from its recipe in "Equipment/Shapes", under the catalogue id (size, place and
// turn about the model's origin, z toward the muzzle), so that two items of one kind are told apart; the
// first is the model's "Body" unless it has one already. False when the recipe has no shape for the id.
bool BuildShapes(Object& root, const std::string& id, bool firstIsBody) {
    const std::optional<nlohmann::json> recipes = engine::Resources::LoadJson(kShapes);
    if (!recipes || !recipes->is_object() || !recipes->contains(id) || !(*recipes)[id].is_array())
        return false;
    int made = 0;
    for (const nlohmann::json& shape : (*recipes)[id]) {
        const Vector3 size = shape.is_object() ? Triple(shape, "size", {}) : Vector3{};
        if (!(size.x > 0 && size.y > 0 && size.z > 0)) {
            engine::Log::Warning("a shape of \"" + id + "\" in " + kShapes +
                                 " has no size of three positive numbers; it is left out");
            continue;
        }
        const auto name = shape.find("name");
        const std::string named = name != shape.end() && name->is_string() ? name->get<std::string>()
                                  : made || !firstIsBody                   ? "Piece"
                                                                           : "Body";
        Object* box = Box(root, named.c_str(), size, Triple(shape, "at", {}));
        box->transform().setLocalEulerAngles(Triple(shape, "turn", {}));
        ++made;
    }
    return made > 0;
}

void BuildGun(Object& root, const RurozListDataWeapon& entry) {
    const float length = entry.myType == Gun::pistol ? 0.25f : (entry.myType == Gun::sniper ? 1.0f : 0.7f);
    Box(root, "Body", {0.06f, 0.12f, length}, {0.f, 0.f, 0.f});
    // Its stock, magazine, barrel and rails over the body, so that two guns of one kind are told apart.
    if (entry.gameObject()) BuildShapes(root, entry.gameObject()->name(), false);
    // Gunmetal until a tint is applied; the default white read as a stray box in the soldier's hands.
    for (size_t i = 0; i < root.childCount(); ++i)
        if (auto* renderer = root.GetChild(i)->GetComponent<engine::Renderer>())
            renderer->material()->setColor(engine::Color(0.18f, 0.18f, 0.2f, 1));
    Gun* gun = root.AddComponent<Gun>();
    gun->equipmentId = root.name();
    gun->equipmentType = Type::Gun;
    gun->myType = entry.myType;
    gun->isNightvane = entry.isNightvane;
    gun->myShotAnim = entry.myType == Gun::shotgun ? Gun::pump : Gun::fire;
    gun->accuracy = entry.accuracy;
    gun->noise = entry.noise;
    gun->power = entry.damage;
    gun->range = entry.range;
    gun->timeBetweenShots = entry.fireDelay;
    gun->speedImpact = entry.baseWeight;
    gun->statBonuses = entry.statBonuses;
    gun->scaleOnWrist = 1.f;
    const float front = length * 0.5f;
    gun->muzzleParent = Point(root, "MuzzleMount", {0.f, 0.f, front});
    gun->muzzleFlashPosition = Point(root, "MuzzleFlashPoint", {0.f, 0.f, front + 0.02f});
    gun->sightsParent = Point(root, "SightsMount", {0.f, 0.08f, 0.f});
    gun->sightLinePosition = Point(root, "SightLine", {0.f, 0.1f, 0.f});
    gun->gripParent = Point(root, "GripMount", {0.f, -0.08f, front * 0.5f});
    gun->leftHandGrip = Point(root, "LeftHand", {0.f, -0.06f, front * 0.5f});
    gun->upperRailParent = Point(root, "UpperRailMount", {0.f, 0.07f, front * 0.7f});
    gun->sideRailParent = Point(root, "SideRailMount", {0.04f, 0.f, front * 0.7f});
}

Type SlotTypeOf(RurozListDataAttachment::AttachmentType type) {
    switch (type) {
        case RurozListDataAttachment::Grip:
            return Type::Grip;
        case RurozListDataAttachment::Optic:
            return Type::SightsOptics;
        case RurozListDataAttachment::Suppressor:
            return Type::Muzzle;
        case RurozListDataAttachment::IRDevice:
            return Type::UpperRail;
        case RurozListDataAttachment::Trigger:
            return Type::Trigger;
        case RurozListDataAttachment::Light:
            return Type::SideRail;
        case RurozListDataAttachment::GasSystem:
            return Type::GasSystem;
    }
    return Type::Grip;
}

// A part's look: its shapes, else one plain box (logged).
void BuildPartLook(Object& root, const std::string& id) {
    if (BuildShapes(root, id, true)) return;
    engine::Log::Warning("no shapes for the part \"" + id + "\" in " + kShapes + "; it shows as a plain box");
    Box(root, "Body", {0.04f, 0.04f, 0.1f}, {0.f, 0.f, 0.f});
}

void BuildPart(Object& root, const RurozListDataAttachment& entry) {
    BuildPartLook(root, entry.internalAttachmentId);
    auto* part = root.AddComponent<GunAttachment>();
    part->equipmentId = entry.internalAttachmentId;
    part->equipmentType = SlotTypeOf(entry.attachmentType);
    part->accuracyModifier = entry.accuracy;
    part->noiseModifier = entry.noise;
    part->powerModifier = entry.damage;
    part->timeBetweenShotsModifier = entry.fireDelay;
    part->speedImpact = entry.speedImpact;
    part->statBonuses = entry.statBonuses;
    if (part->equipmentType == Type::Muzzle)
        part->muzzleFlashPos = Point(root, "MuzzleFlashPoint", {0.f, 0.f, 0.07f});
    if (part->equipmentType == Type::Grip) part->leftHandGrip = Point(root, "LeftHand", {0.f, -0.05f, 0.f});
}

Gear* AddGear(Object& root, RurozListDataGear::GearType type) {
    switch (type) {
        case RurozListDataGear::Helmet: {
            Gear* g = root.AddComponent<Helmet>();
            g->equipmentType = Type::Helmet;
            return g;
        }
        case RurozListDataGear::Vest: {
            Gear* g = root.AddComponent<Vest>();
            g->equipmentType = Type::BodyArmor;
            return g;
        }
        case RurozListDataGear::Uniform: {
            Gear* g = root.AddComponent<TorsoWear>();
            g->equipmentType = Type::Uniform;
            return g;
        }
        case RurozListDataGear::Facegear:
            break;
    }
    Gear* g = root.AddComponent<HelmetAttachment>();
    g->equipmentType = Type::HelmetAttachment;
    return g;
}

// The look of a worn piece, sized for the battle's figures: clothing sits on the body from the feet up,
// headwear and face gear about the head's centre. Its entry's shapes (every colour variant alike; a
// uniform's sleeves are the box named "Arms"), else one box of its kind.
void BuildGearLook(Object& root, const RurozListDataGear& entry) {
    const std::string& id = root.name();
    if (entry.gameObject() && BuildShapes(root, entry.gameObject()->name(), true)) return;
    switch (entry.gearType) {
        case RurozListDataGear::Uniform:
            Box(root, "Body", {0.42f, 1.2f, 0.27f}, {0.f, 0.78f, 0.f});
            // Short sleeves leave the wearer's own arms bare.
            if (id.find("Tshirt") == std::string::npos)
                Box(root, "Arms", {0.74f, 0.13f, 0.13f}, {0.f, 1.3f, 0.05f});
            return;
        case RurozListDataGear::Vest:
            Box(root, "Body", {0.46f, 0.56f, 0.3f}, {0.f, 1.12f, 0.f});
            return;
        case RurozListDataGear::Helmet:
            Box(root, "Body", {0.27f, 0.13f, 0.27f}, {0.f, 0.1f, 0.f});
            return;
        case RurozListDataGear::Facegear:
            Box(root, "Body", {0.2f, 0.09f, 0.05f}, {0.f, 0.f, 0.12f});
            return;
    }
}

void BuildGear(Object& root, const RurozListDataGear& entry) {
    BuildGearLook(root, entry);
    Gear* gear = AddGear(root, entry.gearType);
    gear->equipmentId = entry.gameObject()->name();
    gear->health = engine::Mathf::RoundToInt(entry.health);
    gear->speedImpact = entry.speedImpact;
    gear->statBonuses = entry.statBonuses;
    if (auto* uniform = dynamic_cast<TorsoWear*>(gear)) {
        auto skin = [](engine::Color c) {
            auto material = std::make_shared<engine::Material>("Standard");
            material->setColor(c);
            return material;
        };
        uniform->whiteManArmSkin = skin({0.86f, 0.69f, 0.56f, 1});
        uniform->blackManArmSkin = skin({0.42f, 0.29f, 0.2f, 1});
    }
}

// The consumables a soldier carries in his item slots, by id: what each is and its look. The mission
// consumables (lock picks, breach charges, the UAV) are counted in the inventory, never carried.
struct ConsumableModel {
    const char* id;
    EquipmentPiece::ConsumableType type;
    std::optional<Grenade::GrenadeBehavior> grenade;
    bool nightvane;
    float medpackStrength;
    Vector3 size;
    engine::Color color;
};
using Kind = EquipmentPiece::ConsumableType;
constexpr float kMedpack = 0.25f;
const ConsumableModel kCarried[] = {
    {"conGenericFragGrenade",
     Kind::Grenade,
     Grenade::GrenadeBehavior::Frag,
     false,
     kMedpack,
     {0.07f, 0.09f, 0.07f},
     {0.3f, 0.38f, 0.2f, 1}},
    {"conGenericFragGrenadeQZ",
     Kind::Grenade,
     Grenade::GrenadeBehavior::Frag,
     true,
     kMedpack,
     {0.07f, 0.09f, 0.07f},
     {0.25f, 0.2f, 0.35f, 1}},
    // The one an enemy grenadier carries (his level gives him no catalogue item).
    {"GenericFragGrenade",
     Kind::Grenade,
     Grenade::GrenadeBehavior::Frag,
     false,
     kMedpack,
     {0.07f, 0.09f, 0.07f},
     {0.3f, 0.38f, 0.2f, 1}},
    {"conGenericFlashGrenade",
     Kind::Grenade,
     Grenade::GrenadeBehavior::Flashbang,
     false,
     kMedpack,
     {0.06f, 0.12f, 0.06f},
     {0.55f, 0.55f, 0.6f, 1}},
    {"conGenericMedpack",
     Kind::Medpack,
     std::nullopt,
     false,
     kMedpack,
     {0.14f, 0.08f, 0.05f},
     {0.85f, 0.85f, 0.85f, 1}},
    // A large one heals twice as much.
    {"conLargeMedpack",
     Kind::LargeMedpack,
     std::nullopt,
     false,
     2 * kMedpack,
     {0.2f, 0.1f, 0.07f},
     {0.85f, 0.2f, 0.2f, 1}},
    {"conEnergyDrink",
     Kind::EnergyDrink,
     std::nullopt,
     false,
     kMedpack,
     {0.05f, 0.12f, 0.05f},
     {0.2f, 0.6f, 0.9f, 1}},
    {"conSniperSupport",
     Kind::Sniper,
     std::nullopt,
     false,
     kMedpack,
     {0.1f, 0.05f, 0.05f},
     {0.2f, 0.2f, 0.2f, 1}},
    {"conDefibrillator",
     Kind::Defibrillator,
     std::nullopt,
     false,
     kMedpack,
     {0.16f, 0.1f, 0.08f},
     {0.9f, 0.75f, 0.1f, 1}},
};

void BuildConsumable(Object& root, const ConsumableModel& model) {
    Object* body = Box(root, "Body", model.size, {0.f, 0.f, 0.f});
    if (auto* renderer = body->GetComponent<engine::Renderer>()) renderer->material()->setColor(model.color);
    EquipmentPiece* piece = nullptr;
    if (model.grenade) {
        auto* grenade = root.AddComponent<Grenade>();
        grenade->behavior = *model.grenade;
        grenade->isNightvane = model.nightvane;
        piece = grenade;
    } else {
        piece = root.AddComponent<EquipmentPiece>();
        piece->medpackStrength = model.medpackStrength;
        // The drink is a burst of speed for the turn it is drunk in.
        if (model.type == Kind::EnergyDrink) piece->energyDrinkEffects.speedBonus = 20;
    }
    piece->equipmentId = model.id;
    piece->equipmentType = Type::Consumable;
    piece->consumableType = model.type;
}

// A gear entry by name, or by the model name of one of its colour variants.
RurozListDataGear* FindGear(const std::string& id) {
    for (const char* category : {"GearHelmets", "GearVests", "GearUniforms", "GearFacegear"}) {
        RurozListDataItem* found = FindEntry(category, [&](RurozListDataItem& item) {
            auto* gear = dynamic_cast<RurozListDataGear*>(&item);
            if (!gear) return false;
            if (Named(item, id)) return true;
            for (const auto& v : gear->variantData)
                if (v.prefab == id) return true;
            return false;
        });
        if (found) return static_cast<RurozListDataGear*>(found);
    }
    return nullptr;
}

// The builder of a procedural model at `path`, or none when the catalogue has nothing for it.
engine::Templates::Builder BuilderFor(const std::string& path) {
    if (path.rfind(kGuns, 0) == 0) {
        std::string id = EntryId(path, kGuns);
        for (const char* category : {"Guns", "Premium"}) {
            auto* gun = dynamic_cast<RurozListDataWeapon*>(
                FindEntry(category, [&](RurozListDataItem& item) { return Named(item, id); }));
            if (gun)
                return [gun = engine::Ref<RurozListDataWeapon>(gun)](Object& root) {
                    if (gun) BuildGun(root, *gun);
                };
        }
    } else if (path.rfind(kParts, 0) == 0) {
        std::string id = EntryId(path, kParts);
        if (RurozListData* list = RurozData::Instance()->GetRurozListData("Attachments")) {
            list->CheckData();
            if (RurozListDataAttachment* part = list->GetAttachmentByInternalId(id))
                return [part = engine::Ref<RurozListDataAttachment>(part)](Object& root) {
                    if (part) BuildPart(root, *part);
                };
        }
    } else if (path.rfind(kGear, 0) == 0) {
        if (RurozListDataGear* gear = FindGear(EntryId(path, kGear)))
            return [gear = engine::Ref<RurozListDataGear>(gear)](Object& root) {
                if (gear) BuildGear(root, *gear);
            };
    } else if (path.rfind(kConsumables, 0) == 0) {
        const std::string id = path.substr(kConsumables.size());
        for (const ConsumableModel& model : kCarried)
            if (id == model.id) return [&model](Object& root) { BuildConsumable(root, model); };
    }
    return {};
}

}  // namespace

bool EquipmentModels::Exists(const std::string& path) {
    return engine::Templates::Exists(path) || BuilderFor(path);
}

RurozListDataGear* EquipmentModels::FindWorn(const std::string& category, const std::string& id) {
    RurozListData* list = RurozData::Instance()->GetRurozListData(category);
    if (!list || id.empty()) return nullptr;
    list->CheckData();
    const bool byVariant = category == "GearUniforms" || category == "GearHelmets";
    RurozListDataGear* found = nullptr;
    for (RurozListDataItem* item : list->data) {
        auto* gear = dynamic_cast<RurozListDataGear*>(item);
        if (!gear) continue;
        bool match = Named(*gear, id);
        if (byVariant)
            for (const auto& v : gear->variantData) match = match || v.prefab == id;
        if (match) found = gear;
    }
    return found;
}

const engine::Object* EquipmentModels::Load(const std::string& path) {
    if (!engine::Templates::Exists(path))
        if (auto builder = BuilderFor(path)) engine::Templates::Register(path, std::move(builder));
    return engine::Templates::Load(path);
}
