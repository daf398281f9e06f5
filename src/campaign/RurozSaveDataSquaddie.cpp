/*
 * Carries a soldier between the menu's members and the stored text, with SoldierRecord as the step
 * between: Save copies the members into a record and encodes it, Load decodes one and copies it
 * back. The remaining methods work out the soldier's class and display texts, convert the loadout,
 * and write a separate memorial entry for a fallen soldier.
 */
#include "campaign/RurozSaveDataSquaddie.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

using engine::Json;

std::string RurozSaveDataSquaddie::SoldierKey() const {
    // Squad 2 and soldier 5 give "Squad2Soldier5".
    return "Squad" + std::to_string(squadID) + "Soldier" + std::to_string(soldierID);
}

SoldierRecord RurozSaveDataSquaddie::ToRecord() const {
    SoldierRecord r;
    // The same pairing serves both directions, so a member added to PairWithRecord is both stored
    // and restored.
    PairWithRecord(*this, r, SoldierRecord::kStore);
    return r;
}

void RurozSaveDataSquaddie::FromRecord(const SoldierRecord& r) {
    PairWithRecord(*this, r, SoldierRecord::kRestore);
    // The full name has no place in the record, so it is rebuilt from its two parts.
    name = firstName + " " + lastName;
}

void RurozSaveDataSquaddie::Save() {
    ZiruvOrava::SetString(SoldierKey(), ToRecord().Encode());
}

void RurozSaveDataSquaddie::Load() {
    if (squadID < 1 || soldierID < 1) return;
    std::string key = SoldierKey();
    if (!ZiruvOrava::HasKey(key)) return;
    // Members the record may leave out keep this record's values.
    SoldierRecord read = ToRecord();
    // Decoding fills a local copy, so when it fails the soldier's own members stay untouched.
    if (read.Decode(ZiruvOrava::GetString(key, ""), key)) FromRecord(read);
}

void RurozSaveDataSquaddie::SaveToMemorial() {
    auto* squad =
        dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad" + std::to_string(squadID)));
    // The entry is still written without a squad record, with an empty squad name.
    if (!squad) engine::Log::Warning("memorial: no squad record " + std::to_string(squadID) + " for " + name);
    // The counter is also the next free number: with 3 entries stored, the new one becomes
    // "DeadSoldier3" and the counter 4. It is raised only after the entry is written, so it does
    // not count an entry that is not there yet.
    int k = ZiruvOrava::GetInt("numDeadGuys", 0);
    ZiruvOrava::SetString("DeadSoldier" + std::to_string(k),
                          Json::WriteFlat({
                              {"SquadID", squadID},
                              {"SquadName", squad ? squad->teamName : std::string()},
                              {"FirstName", firstName},
                              {"LastName", lastName},
                              {"Spec", specID},
                              {"Level", level},
                              {"Mugshot", portrait},
                              {"HealthLv", health},
                              {"SpeedLv", speed},
                              {"AccuracyLv", accuracy},
                              {"SpecialLv", special},
                              {"EvasionLv", evasion},
                              {"ReactionLv", reaction},
                              {"LifetimeKills", lifetimeKills},
                              {"LifetimeAssists", lifetimeAssists},
                              {"LifetimeDamageTaken", lifetimeDamageTaken},
                              {"LifetimeSpecialActions", lifetimeSpecialActions},
                          }));
    ZiruvOrava::SetInt("numDeadGuys", k + 1);
}

CharacterInfo::EnumeratedSpec RurozSaveDataSquaddie::myOverridenClass() const {
    // The first slot wins when both patches carry a class; a patch without one falls through to
    // the next choice.
    if (auto spec = CharacterInfo::ClassOfPatch(patchID)) return *spec;
    if (auto spec = CharacterInfo::ClassOfPatch(patchID2)) return *spec;
    return myNaturalClass();
}

CharacterInfo::EnumeratedSpec RurozSaveDataSquaddie::myNaturalClass() const {
    return CharacterInfo::EnumeratedSpec(specID);
}

std::string RurozSaveDataSquaddie::mySpecializationString() const {
    return LocStrings::strings[CharacterInfo::SpecNameFromInt(int(myOverridenClass()))];
}

std::string RurozSaveDataSquaddie::mySpecializationStringAbbrev() const {
    return LocStrings::strings[CharacterInfo::SpecNameFromInt(int(myOverridenClass())) + "_abbrev"];
}

std::string RurozSaveDataSquaddie::firstInitialLastName() const {
    // The first character of a UTF-8 name may be several bytes long.
    size_t length = 0;
    if (!firstName.empty()) {
        unsigned char lead = static_cast<unsigned char>(firstName[0]);
        // The lead byte gives the length: "J" is below 0x80 and takes one byte, while "É" starts
        // with 0xC3 and takes two. An empty first name keeps length 0 and gives ". " and the last
        // name.
        length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return firstName.substr(0, length) + ". " + lastName;
}

void RurozSaveDataSquaddie::SetLoadout(const Loadout& aLoadout) {
    loadout = aLoadout.Save();
}

Loadout RurozSaveDataSquaddie::GetLoadout() const {
    // Builds a new object from the loadout text and both inventory slots, so changes to it reach
    // the soldier only through SetLoadout, which replaces the text and leaves the slots alone.
    return Loadout(loadout, invSlot0, invSlot1);
}

void RurozSaveDataSquaddie::ReadFields(RurozSaveDataSquaddie& s, const engine::FieldReader& f) {
    // Load does nothing while either number is below 1, so both must be read before it runs.
    f.Read("squadID", s.squadID);
    f.Read("soldierID", s.soldierID);
}
