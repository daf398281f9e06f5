/*
 * Builds the gun that goes into a hand, either from a stock id or from a custom gun record. Both
 * loaders destroy the held gun, search the model folders in a fixed order, instantiate what they
 * find and mount it through Gun::Initialize. The record loader then lays catalogue statistics,
 * colour and fitted parts over the model, in that order.
 */
#include "combat/equipment/GunLoading.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "combat/equipment/EquipmentIds.h"
#include "combat/equipment/EquipmentModels.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"

using engine::Object;

namespace {

const std::string kGuns = "Equipment/Guns/";
const std::string kGunsNew = "Equipment/Guns NEW/";

// Destroys at once, so a pointer to the old gun must not be used after either loader has run; no
// gun, or one without an object, is simply skipped.
void DestroyHeld(Gun* held) {
    if (held && held->gameObject()) Object::DestroyImmediate(held->gameObject());
}

// None when the model can't be loaded or has no Gun component. In the second case the instance is
// destroyed again, so a failed load leaves no stray object behind.
Gun* Make(const std::string& path) {
    const Object* model = EquipmentModels::Load(path);
    if (!model) return nullptr;
    Object* made = Object::Instantiate(*model, nullptr, false);
    auto* gun = made->GetComponent<Gun>();
    if (!gun) {
        engine::Log::Error("not a gun model: " + path);
        Object::DestroyImmediate(made);
    }
    return gun;
}

// The fallback when no model exists for a gun; none (logged) when the fallback is missing as well.
Gun* MakeFallback(const std::string& missing) {
    engine::Log::Warning("no gun model " + missing + "; using " + EquipmentIds::kFallbackGunModel);
    if (!EquipmentModels::Exists(EquipmentIds::kFallbackGunModel)) {
        engine::Log::Error(std::string("the fallback gun model is missing too: ") +
                           EquipmentIds::kFallbackGunModel);
        return nullptr;
    }
    return Make(EquipmentIds::kFallbackGunModel);
}

// Searches from the start after every cut, so each occurrence goes, wherever it stands:
// "Guns/MK_AR15" becomes "Guns/AR15".
std::string WithoutMenuPrefix(std::string text) {
    for (size_t at = text.find("MK_"); at != std::string::npos; at = text.find("MK_")) text.erase(at, 3);
    return text;
}

}  // namespace

GunLoading::Loaded GunLoading::LoadGun(const std::string& gunId, Character* holder, Object* handle,
                                       Gun* held) {
    // Comes before the search, so the old gun is gone even when nothing can be loaded in its
    // place.
    DestroyHeld(held);
    std::string name = EquipmentIds::BattleId(gunId.empty() ? "AR15" : gunId);
    Gun* gun = nullptr;
    if (EquipmentModels::Exists(kGunsNew + name)) {
        gun = Make(kGunsNew + name);
    } else if (EquipmentModels::Exists(kGunsNew + "MK_" + name)) {
        name = "MK_" + name;
        gun = Make(kGunsNew + name);
    } else if (EquipmentModels::Exists(kGuns + name)) {
        gun = Make(kGuns + name);
    } else {
        // The last place looked in. The name keeps its prefix even if the fallback is used, so the
        // object is then called after the model that was wanted.
        name = "MK_" + name;
        gun = EquipmentModels::Exists(kGuns + name) ? Make(kGuns + name) : MakeFallback(kGuns + name);
    }
    if (!gun) return {};
    gun->Initialize(holder, handle);
    gun->gameObject()->setName(name);
    return {gun, gun->range};
}

std::optional<GunLoading::Loaded> GunLoading::LoadGunFromRurozDatabase(int32_t index, bool marketplace,
                                                                       Character* holder, Object* handle,
                                                                       Gun* held) {
    RurozSaveDataGuns::Initialize();
    RurozGunSaveMap& records = RurozSaveDataGuns::GunSave();
    // Loading only reads: a soldier whose gun record is missing keeps no gun here, and the caller gives him
    // a stand-in. Making the record would also hand out a gun (and silver) nobody bought.
    const RurozGunSaveInfo* found = records.Find(index);
    // Must stay ahead of DestroyHeld: with nullopt the caller still has its old gun.
    if (!found) {
        if (!records.empty() || RurozData::numSquadsOwned() > 0)
            engine::Log::Warning("no gun record " + std::to_string(index) + "; none is made when loading it");
        return std::nullopt;
    }
    // A copy, because `parts` below points at its strings and the calls in between should not
    // depend on the map entry.
    const RurozGunSaveInfo item = *found;
    const std::string prefix = marketplace ? "MK_" : "";
    DestroyHeld(held);

    const std::string model = EquipmentIds::BattleId(prefix + item.baseGunId);
    Gun* gun = nullptr;
    // The older folder is tried first here, the reverse of LoadGun; the catalogue's preview path
    // comes third, and an entry that is not a weapon counts as no entry.
    if (EquipmentModels::Exists(kGuns + model))
        gun = Make(kGuns + model);
    else if (EquipmentModels::Exists(kGunsNew + model))
        gun = Make(kGunsNew + model);
    else if (auto* entry = dynamic_cast<RurozListDataWeapon*>(
                 RurozData::Instance()->Get("Guns", item.baseGunId, false))) {
        const std::string preview =
            marketplace ? entry->previewResourceString : WithoutMenuPrefix(entry->previewResourceString);
        gun = EquipmentModels::Exists(preview) ? Make(preview) : MakeFallback(preview);
    } else {
        gun = MakeFallback(kGuns + model);
    }
    // Unlike nullopt, this tells the caller that the record exists but the held gun has already
    // been destroyed.
    if (!gun) return Loaded{};

    gun->Initialize(holder, handle);
    gun->gunIndex = index;
    gun->gameObject()->setName(item.baseGunId);
    // Read before the catalogue replaces `range`: a model authored with 50 and an entry with 30
    // give a sight range of 50 and a gun range of 30.
    const float sightRange = gun->range;
    // Statistics follow the gun first bought, while the model follows baseGunId. Without an entry
    // the model's own values stay.
    if (const RurozListDataWeapon* entry = RurozListDataWeapon::GetGunEntry(item.originalGunId)) {
        gun->accuracy = entry->accuracy;
        gun->noise = entry->noise;
        gun->power = entry->damage;
        gun->range = entry->range;
        gun->timeBetweenShots = entry->fireDelay;
        gun->statBonuses = entry->statBonuses;
    }
    gun->SetColor(EquipmentPiece::EquipmentType::Gun, item.baseGunColor);
    // Gas system and trigger have no colour in the list and pass -1 instead.
    const std::pair<const std::string*, int> parts[] = {
        {&item.gripId, item.gripColor}, {&item.suppId, item.suppColor},   {&item.sightsId, item.sightsColor},
        {&item.irId, item.irColor},     {&item.lightId, item.lightColor}, {&item.gasId, -1},
        {&item.triggerId, -1}};
    for (const auto& [id, color] : parts)
        if (!id->empty()) gun->AttachPart(prefix + *id, color, false);
    // Runs after the fitting so that renderers the parts add beneath the gun are included.
    for (engine::MeshRenderer* r : gun->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->useLightProbes = true;
    return Loaded{gun, sightRange};
}
