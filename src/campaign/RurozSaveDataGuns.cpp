/*
 * Keeps the player's custom guns in one static map and converts that map to and from a single
 * packed text. Save packs the map into items before the record is written; Load reads items,
 * empties the map and refills it, and Initialize can fill an empty map without a record object. A
 * counter beside the map holds the highest gun number met, supplies the next one and is reset
 * whenever the map is cleared here. Backticks end entries, commas separate fields and plus signs
 * join an id to its colour, so names and ids lose their separator characters before packing.
 */
#include "campaign/RurozSaveDataGuns.h"

#include <algorithm>

#include "campaign/PackedText.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using engine::Log;
using engine::Numbers;

namespace {

// Characters that would end a field or an entry of the packed form.
constexpr std::string_view kNameForbidden = ",`|";
// Ids also lose the plus sign because ReadPart splits at it. A name may keep it, since the name
// field is not split further.
constexpr std::string_view kIdForbidden = ",`|+";

std::string Float(float value) {
    return Numbers::Format(value, "G7");
}

// Written as id, plus sign, colour: "scope" in colour 3 becomes "scope+3", and an empty slot in
// colour 0 becomes "+0".
std::string Part(const std::string& id, int32_t color) {
    return PackedText::Without(id, kIdForbidden) + "+" + std::to_string(color);
}

// Reads "id+colour"; a missing or unreadable colour is logged and read as the default colour.
void ReadPart(const std::string& field, std::string& id, int32_t& color, int32_t gunNumber) {
    std::vector<std::string> pieces = PackedText::Split(field, '+');
    id = pieces[0];
    color = 0;
    if (pieces.size() < 2 || !Numbers::TryParseInt(pieces[1], color)) {
        // Set again because a failed parse may have left something else in it.
        color = 0;
        Log::Warning("gun " + std::to_string(gunNumber) + ": part \"" + field + "\" has no readable colour");
    }
}

void ReadStats(const std::string& field, RurozGunSaveInfo& gun) {
    std::vector<std::string> stats = PackedText::Split(field, '+');
    // With fewer than five numbers it is unclear which is missing, so none is taken and the stats
    // keep their defaults.
    if (stats.size() < 5) {
        Log::Warning("gun " + std::to_string(gun.gunIndex) + ": stats \"" + field + "\" are incomplete");
        return;
    }
    int accuracy = 0;
    bool whole = Numbers::TryParseInt(stats[0], accuracy);
    if (whole) gun.accuracy = accuracy;
    // The order must match the one PackItems writes after accuracy: weight, noise, damage, fire
    // delay. A bad number costs just its own stat: "5+1+x+30+0.2" keeps the default noise and sets
    // the other four.
    float* targets[] = {&gun.weight, &gun.noise, &gun.damage, &gun.fireDelay};
    for (int i = 0; i < 4; ++i) {
        float value = 0.f;
        // Texts of older builds may carry the user's decimal comma.
        if (Numbers::TryParseFloatLenient(stats[size_t(i) + 1], value))
            *targets[i] = value;
        else
            whole = false;
    }
    if (!whole)
        Log::Warning("gun " + std::to_string(gun.gunIndex) + ": stats \"" + field +
                     "\" hold an unreadable number; kept its default");
}

}  // namespace

RurozGunSaveMap& RurozSaveDataGuns::GunSave() {
    static RurozGunSaveMap map;
    return map;
}

int32_t& RurozSaveDataGuns::highestGunIndex() {
    static int32_t highest = 0;
    return highest;
}

int32_t RurozSaveDataGuns::Add(const RurozGunSaveInfo& aTemplate, std::string name, bool useHighestGunIndex,
                               int32_t indexToUse) {
    // A name that is a key of the string table is replaced by its text.
    if (!name.empty() && LocStrings::strings.ContainsKey(name)) name = LocStrings::strings[name];
    RurozGunSaveInfo gun = aTemplate;
    RurozGunSaveInfo defaults;
    // Weight, range and type go back to the defaults of a new gun record instead of following the
    // template. Range and type are not in the packed text, so a gun rebuilt from it has those
    // defaults as well.
    gun.weight = defaults.weight;
    gun.range = defaults.range;
    gun.myType = defaults.myType;
    int32_t key = useHighestGunIndex ? highestGunIndex() + 1 : indexToUse;
    if (GunSave().ContainsKey(key)) {
        Log::Error("custom gun " + std::to_string(key) + " already exists; the new gun was not added");
        // A refusal also answers the counter, so the caller cannot read it from the result; the
        // log reports it.
        return highestGunIndex();
    }
    gun.gunIndex = key;
    // An explicit number may lie below the counter, which must not drop: adding gun 3 while the
    // highest is 8 leaves 8, and 8 is also what the call answers.
    highestGunIndex() = std::max(highestGunIndex(), key);
    if (name.empty()) name = LocStrings::strings[aTemplate.baseGunId];
    gun.customName = name;
    GunSave().Insert(key, gun);
    return highestGunIndex();
}

void RurozSaveDataGuns::Remove(const RurozGunSaveInfo& gun) {
    // The counter is not lowered, so removing gun 3 of 3 makes the next one 4. A later Load
    // recounts from the guns still stored.
    GunSave().Remove(gun.gunIndex);
}

bool RurozSaveDataGuns::HaveGuns() const {
    for (const auto& [key, gun] : GunSave()) {
        // Required by GunIdInUse as outputs; their values are not used here. An empty map skips
        // the loop and answers false.
        int gunOwner = 0, squadOwner = 0;
        if (!GunIdInUse(gun.gunIndex, gunOwner, squadOwner)) return true;
    }
    return false;
}

bool RurozSaveDataGuns::GunIdInUse(int gunId, int& gunOwner, int& squadOwner) {
    gunOwner = 0;
    squadOwner = 0;
    RurozData* hub = RurozData::Instance();
    for (int s = 1; s <= PlayerValues::numTotalTeams; ++s) {
        auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(s)));
        // Soldier records of a squad that is not created do not count as carrying a gun.
        if (!squad || !squad->isCreated) continue;
        for (int k = 1; k <= 4; ++k) {
            RurozSaveDataSquaddie* soldier = hub->GetSquaddie(s, k);
            if (soldier && soldier->gunId == gunId) {
                gunOwner = k;
                squadOwner = s;
                return true;
            }
        }
    }
    return false;
}

// Writes twelve comma-separated fields per gun: number, name, stats, base gun, seven parts,
// original gun id. LoadFromItems reads them by position, so a change of order or count must be
// made in both.
std::string RurozSaveDataGuns::PackItems() {
    std::string text;
    for (const auto& [key, g] : GunSave()) {
        std::string stats = std::to_string(g.accuracy) + "+" + Float(g.weight) + "+" + Float(g.noise) + "+" +
                            Float(g.damage) + "+" + Float(g.fireDelay);
        // Names come from the player and from the string tables; a separator in one would shift every
        // later field, so those characters are left out.
        text += std::to_string(key) + "," + PackedText::Without(g.customName, kNameForbidden) + "," + stats +
                "," + Part(g.baseGunId, g.baseGunColor) + "," + Part(g.suppId, g.suppColor) + "," +
                Part(g.triggerId, g.triggerColor) + "," + Part(g.gripId, g.gripColor) + "," +
                Part(g.sightsId, g.sightsColor) + "," + Part(g.irId, g.irColor) + "," +
                Part(g.lightId, g.lightColor) + "," + Part(g.gasId, g.gasColor) + "," +
                PackedText::Without(g.originalGunId, kIdForbidden) + separator;
    }
    return text;
}

void RurozSaveDataGuns::LoadFromItems(const std::string& text) {
    for (const std::string& entry : PackedText::Split(text, separator)) {
        std::vector<std::string> f = PackedText::Split(entry, ',');
        // Each packed entry ends with a separator, so splitting leaves an empty last piece, which
        // is skipped without a warning.
        if (f[0].empty()) continue;
        int number = 0;
        if (f.size() < 12 || !Numbers::TryParseInt(f[0], number)) {
            Log::Warning("custom gun entry \"" + entry + "\" is malformed; skipped");
            continue;
        }
        RurozGunSaveInfo gun;
        gun.gunIndex = number;
        // Keeps the counter at or above the numbers read, so that the next gun added gets a free
        // one: after guns 2 and 5 it is 6.
        highestGunIndex() = std::max(highestGunIndex(), number);
        gun.customName = f[1];
        ReadStats(f[2], gun);
        ReadPart(f[3], gun.baseGunId, gun.baseGunColor, number);
        ReadPart(f[4], gun.suppId, gun.suppColor, number);
        ReadPart(f[5], gun.triggerId, gun.triggerColor, number);
        ReadPart(f[6], gun.gripId, gun.gripColor, number);
        ReadPart(f[7], gun.sightsId, gun.sightsColor, number);
        ReadPart(f[8], gun.irId, gun.irColor, number);
        ReadPart(f[9], gun.lightId, gun.lightColor, number);
        ReadPart(f[10], gun.gasId, gun.gasColor, number);
        gun.originalGunId = f[11];
        if (!GunSave().Insert(number, gun))
            Log::Warning("custom gun " + std::to_string(number) + " is stored twice; the first one is kept");
    }
}

void RurozSaveDataGuns::Save() {
    // SaveFields exposes items by pointer, so it must hold the current map before the generic save
    // runs.
    items = PackItems();
    SaveGeneric();
}

void RurozSaveDataGuns::Load() {
    LoadGeneric();
    // Map and counter are emptied even when the record holds no items, so guns from before the
    // load do not remain or clash with the stored numbers.
    highestGunIndex() = 0;
    GunSave().Clear();
    if (items && !items->empty()) LoadFromItems(*items);
    RefreshLinks();
}

void RurozSaveDataGuns::Initialize() {
    // Guns already in memory may not have been saved yet, so they are not replaced by the stored
    // text.
    if (!GunSave().empty()) return;
    highestGunIndex() = 0;
    GunSave().Clear();
    std::string stored = ZiruvOrava::GetString("save_GunDatabase", "");
    if (stored.find('|') == std::string::npos) return;
    std::vector<std::string> pieces = PackedText::Split(stored, '|');
    // The packed guns are the third piece between bars, and a text with fewer pieces loads
    // nothing. A bar inside a name or id would cut the list short, which is why packing strips it.
    if (pieces.size() > 2) LoadFromItems(pieces[2]);
}

namespace {
// Map and counter are static and outlive any record object, so their reset is registered for the
// process scope.
const engine::ResetRegistration kReset{"RurozSaveDataGuns", engine::ResetScope::Process,
                                       [] { RurozSaveDataGuns::ResetForTests(); }};
}  // namespace
