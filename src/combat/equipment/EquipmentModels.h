#pragma once
#include <string>

namespace engine {
class Object;
}

// The models of guns, gun parts and clothing by resource path ("Equipment/Guns/" + id, "Equipment/
// Attachments/" + id, "Equipment/Gear/" + id, each also with the menu prefix "MK_"). An authored template
// at the path wins; otherwise the model is built from the catalogue entry of that battle id (see
// EquipmentIds): boxes for the look, and the entry's statistics and bonuses on its equipment component.
// The consumables a soldier carries ("Equipment/Consumables/" + id: the grenades, medpacks, energy drink,
// sniper support and defibrillator, and the enemy grenadier's frag grenade) are built by their id: a box,
// and a grenade or an item of that kind.
class RurozListDataGear;

class EquipmentModels {
public:
    static bool Exists(const std::string& path);
    // The template, built on first use; nullptr (logged) when there is none.
    static const engine::Object* Load(const std::string& path);
    // The clothing entry of a catalogue category for a worn id: the last entry named `id`, or, for
    // "GearUniforms" and "GearHelmets", the last one with a colour variant of that model; none when
    // nothing matches.
    static RurozListDataGear* FindWorn(const std::string& category, const std::string& id);
};
