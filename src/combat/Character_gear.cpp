/*
 * Dresses a character from his loadout and keeps maximum health and armour in step with what he
 * wears. loadMyGear chooses the vest and helmet, and putOn swaps each one, taking off the old
 * piece and its bonus before adding the new. setHealthFromRatingAndGear instead recounts both
 * totals from the health rating and the pieces worn.
 */
#include <string>

#include "campaign/RurozListDataGear.h"
#include "combat/Character.h"
#include "combat/Statistics.h"
#include "combat/equipment/EquipmentIds.h"
#include "combat/equipment/EquipmentModels.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "mission/GameManager.h"
#include "shell/PlayerValues.h"

namespace {

// Takes off the worn piece, its armour with it.
template <class T>
void takeOff(Character& c, engine::Ref<T>& worn) {
    if (T* piece = worn.get()) {
        // Takes back exactly what putOn added, so a piece's health must not change while it is
        // worn. It has to be read before the holder is destroyed.
        c.life.maxHealth -= piece->health;
        c.life.maxArmor -= piece->health;
        if (engine::Object* holder = piece->gameObject()) engine::Object::DestroyImmediate(holder);
    }
    worn.reset();
}

// Puts on the catalogue piece `id` of `category` on a holder under the character; "" and "None" leave
// the slot empty.
template <class T>
void putOn(Character& c, engine::Ref<T>& worn, const char* holderName, const char* category,
           const std::string& id) {
    // The same piece again changes nothing; otherwise it would be rebuilt for no gain.
    if (worn && worn->equipmentId == id) return;
    takeOff(c, worn);
    if (id.empty() || id == "None" || !c.gameObject()) return;
    T* piece = engine::Object::Create(holderName, c.gameObject())->AddComponent<T>();
    piece->equipmentId = id;
    if (const RurozListDataGear* entry = EquipmentModels::FindWorn(category, EquipmentIds::BattleId(id))) {
        // The rounded value is kept on the piece, so that putting on and taking off move the
        // totals by the same whole number.
        piece->health = engine::Mathf::RoundToInt(entry->health);
        piece->speedImpact = entry->speedImpact;
        piece->statBonuses = entry->statBonuses;
    } else {
        engine::Log::Warning(std::string("the worn ") + category + " piece " + id +
                             " is not in the catalogue; it gives no armour");
    }
    c.life.maxHealth += piece->health;
    c.life.maxArmor += piece->health;
    worn = piece;
}

}  // namespace

void Character::loadMyGear() {
    const Loadout& l = gear.myLoadout;
    std::string vest = l.vest.empty() ? gear.defaultVest : l.vest;
    // The plain form of this vest is kept for squad index 5; the others wear the variant.
    if (vest == "Blueprint_Vest_SAS" && PlayerValues::CurrentlySelectedSquadIndex() != 5)
        vest = "Blueprint_Vest_SAS_NoPatch";
    std::string helmet = l.alternateHelmet.empty() ? l.helmet : l.alternateHelmet;
    if (helmet.empty()) helmet = gear.defaultHelmet;
    putOn(*this, gear.myVest, "WornVest", "GearVests", vest);
    // With no helmet named at all, one already worn stays on, whereas an empty vest id takes the
    // vest off. A helmet id of "None" does remove it.
    if (!helmet.empty()) putOn(*this, gear.myHelmet, "WornHelmet", "GearHelmets", helmet);
    // In a battle the movement range is worked out after the gear is on, and health is filled to
    // the new maximum, so a call in mid-fight heals him fully.
    if (battleOnGrid()) {
        place.maxPathDistance =
            Statistics::validMovementDistance(float(ModifiedSpeed())) + float(TotalSpeedMod());
        life.health = life.visualHealth = life.maxHealth;
    }
}

// Starts from the rating alone, so nothing is counted twice however often it runs: a vest of 20
// and a helmet of 10 give 30 armour and 30 health above the base. Without a record the rating
// counts as 50.
void Character::setHealthFromRatingAndGear() {
    life.maxArmor = 0;
    life.maxHealth = Statistics::HealthByRating(record.myInfo ? record.myInfo->health.rating : 50);
    for (Gear* piece : {static_cast<Gear*>(gear.myVest.get()), static_cast<Gear*>(gear.myHelmet.get())}) {
        if (!piece) continue;
        life.maxHealth += piece->health;
        life.maxArmor += piece->health;
    }
    life.health = life.visualHealth = life.maxHealth;
}
