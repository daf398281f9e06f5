#include "combat/CharacterInfo.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "combat/NameGenerator.h"
#include "combat/RecordLinks.h"
#include "combat/Statistics.h"
#include "combat/Utf8.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

using Spec = CharacterInfo::EnumeratedSpec;

namespace {

constexpr const char* kEarnXpTag =
    "{hublane:event.earnxp:parameter is amount of XP earned at completion of the level}";

}  // namespace

bool CharacterInfo::Attribute::increaseStat() {
    // With a maxRating of 10, a rating of 9 still rises to 10, and the next call returns false.
    if (rating > maxRating - 1) return false;
    ++rating;
    return true;
}

CharacterInfo::CharacterInfo(std::string fName, std::string lName)
    : firstName(std::move(fName)), lastName(std::move(lName)) {}

CharacterInfo::CharacterInfo(int32_t _squadID, int32_t _soldierID) {
    std::string key = StoreKey(_squadID, _soldierID);
    // Without stored text the soldier only gets drawn names; the IDs are assigned after this
    // return and keep their defaults.
    if (!ZiruvOrava::HasKey(key)) {
        MakePlaceholder();
        return;
    }
    // DecodeRecord builds the key from these two members, so they are set first.
    squadID = _squadID;
    soldierID = _soldierID;
    if (DecodeRecord(ZiruvOrava::GetString(key))) {
        // Runs at each load of a soldier at level 30 or above, not once on reaching it.
        if (level > 29) RecordLinks::LevelUp(*this);
        return;
    }
    engine::Log::Warning("the stored soldier " + key +
                         " cannot be read; a stand-in soldier takes his place and the stored text is kept");
    MakePlaceholder();
    storedRecordUnreadable_ = true;
    recordAsRead_ = EncodeRecord();
}

CharacterInfo::CharacterInfo(int32_t _squadID, int32_t _soldierID, NotRecruited) {
    // No names are drawn: the draws would move the game's random numbers for a soldier nobody sees.
    squadID = _squadID;
    soldierID = _soldierID;
    storedRecordUnread_ = true;
    recordAsRead_ = EncodeRecord();
}

void CharacterInfo::MakePlaceholder() {
    if (!NameGenerator::namesLoaded) NameGenerator::LoadNames();
    firstName = NameGenerator::GetFirstName();
    lastName = NameGenerator::GetLastName();
}

// The IDs, the loadout and the unread or unreadable state are not carried over, so the copy does
// not save under this soldier's key unless it is given his IDs.
CharacterInfo CharacterInfo::Copy() const {
    CharacterInfo copy(firstName, lastName);
    copy.experience = experience;
    copy.portrait = portrait;
    copy.level = level;
    copy.skillPoints = skillPoints;
    copy.enumeratedSpec = enumeratedSpec;
    copy.specialization = specialization;
    copy.patchID = patchID;
    copy.patchID2 = patchID2;
    copy.health = health.Copy();
    copy.speed = speed.Copy();
    copy.accuracy = accuracy.Copy();
    copy.evasion = evasion.Copy();
    copy.reaction = reaction.Copy();
    copy.special = special.Copy();
    return copy;
}

// John Smith becomes "J. Smit.", while Ann Ford stays "A. Ford": the closing dot appears only when
// letters were cut.
std::string CharacterInfo::AbbreviatedName() const {
    std::string text;
    // A soldier without a first name has no initial, rather than a broken one.
    if (!firstName.empty()) text = std::string(Utf8::Prefix(firstName, 1)) + ". ";
    text += Utf8::Prefix(lastName, 4);
    if (Utf8::Length(lastName) >= 5) text += ".";
    return text;
}

// Index 5 and anything else outside 0 to 4 give reaction. The result refers to the soldier's own
// attribute, so changes through it stick.
CharacterInfo::Attribute& CharacterInfo::GetIndexedAttribute(int index) {
    switch (index) {
        case 0:
            return health;
        case 1:
            return speed;
        case 2:
            return accuracy;
        case 3:
            return special;
        case 4:
            return evasion;
        default:
            return reaction;
    }
}

std::string CharacterInfo::SpecNameFromInt(int specInt) {
    // A name's position is the numeric value of its class, and the names are also LocStrings keys,
    // so reordering or renaming them breaks the lookups.
    static constexpr std::array<const char*, 6> names = {"FireteamLeader", "WeaponsSergeant", "Zedezuer",
                                                         "Medic",          "DirectAction",    "Intelligence"};
    if (specInt < 0 || specInt >= static_cast<int>(names.size())) return std::to_string(specInt);
    return names[static_cast<size_t>(specInt)];
}

std::optional<Spec> CharacterInfo::ClassOfPatch(int32_t patch) {
    switch (patch) {
        case 2:
            return Spec::Zedezuer;
        case 3:
            return Spec::DirectAction;
        case 4:
            return Spec::FireteamLeader;
        case 5:
            return Spec::Intelligence;
        case 6:
            return Spec::Medic;
        case 7:
            return Spec::WeaponsSergeant;
        default:
            return std::nullopt;
    }
}

// The first patch wins over the second, and the soldier's own class counts only when neither maps
// to one: patches 6 and 3 give Medic, 1 and 3 give DirectAction.
Spec CharacterInfo::myOverridenClass() const {
    if (auto spec = ClassOfPatch(patchID)) return *spec;
    if (auto spec = ClassOfPatch(patchID2)) return *spec;
    return enumeratedSpec;
}

std::string CharacterInfo::mySpecializationString() const {
    return LocStrings::strings[SpecNameFromInt(static_cast<int>(myOverridenClass()))];
}

bool CharacterInfo::gainExperience(int32_t amount) {
    RecordLinks::AnalyticsEvent(kEarnXpTag, amount);
    // Saturate rather than wrap on absurd amounts.
    int64_t sum = int64_t(experience) + amount;
    experience = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    int32_t oldLevel = level;
    while (true) {
        int32_t need = Statistics::experienceToNextLevel(level + 1);
        // Experience counts from the start of the current level, and matching the need exactly is
        // not enough. If the next two levels need 100 and 150, a total of 260 leaves 160, then 10,
        // two levels higher.
        if (experience <= need) break;
        ++level;
        RecordLinks::LevelUp(*this);
        if (level >= Statistics::maxLevel) {
            // The last step's experience stays with the soldier.
            level = Statistics::maxLevel;
            break;
        }
        experience -= need;
    }
    // At maxLevel the loop can step up and be set back, so the levels are compared rather than the
    // passes counted.
    if (level <= oldLevel) return false;
    skillPoints += 5 * (level - oldLevel);
    return true;
}

float CharacterInfo::staticPercentage(int32_t _level, int32_t _experience) {
    // The cap reads as an empty bar here, whereas percentageGainedFromExp returns 1 for it.
    if (_level >= Statistics::maxLevel) return 0.f;
    float need = static_cast<float>(Statistics::experienceToNextLevel(_level + 1));
    return std::clamp(static_cast<float>(_experience) / need, 0.f, 1.f);
}

// Measures exp alone against the next level's need, leaving out the experience already held: 50 of
// 200 gives 0.25.
float CharacterInfo::percentageGainedFromExp(int32_t exp) const {
    int32_t need = Statistics::experienceToNextLevel(level + 1);
    if (level >= Statistics::maxLevel || exp > need) return 1.f;
    return static_cast<float>(exp) / static_cast<float>(need);
}

std::string CharacterInfo::StoreKey(int32_t squad, int32_t soldier) {
    // The word between the numbers keeps squad 1, soldier 12 apart from squad 11, soldier 2.
    // Stored soldiers are found by this exact spelling.
    return "Squad" + std::to_string(squad) + "Soldier" + std::to_string(soldier);
}

SoldierRecord CharacterInfo::ToRecord() const {
    SoldierRecord r;
    PairWithRecord(*this, r, SoldierRecord::kStore);
    return r;
}

void CharacterInfo::FromRecord(const SoldierRecord& r) {
    // Only the gun, the item slots and the clothing: the gun's parts live in the soldier's custom gun record.
    loadout = Loadout();
    PairWithRecord(*this, r, SoldierRecord::kRestore);
    // Uses the stored class, not one overridden by a patch; mySpecializationString covers that
    // case.
    specialization = LocStrings::strings[SpecNameFromInt(r.spec)];
}

std::string CharacterInfo::EncodeRecord() const {
    return ToRecord().Encode();
}

bool CharacterInfo::DecodeRecord(std::string_view text) {
    // Read over a fresh record, so that the members a record may leave out take a new soldier's values.
    SoldierRecord read = CharacterInfo("", "").ToRecord();
    // A failed decode has touched only the local record, so the soldier is left as he was.
    if (!read.Decode(text, StoreKey(squadID, soldierID))) return false;
    FromRecord(read);
    return true;
}

void CharacterInfo::saveCharacter() {
    std::string key = StoreKey(squadID, soldierID);
    std::string text = EncodeRecord();
    // Any change that shows in the encoded text lets the save through, and the new text then
    // replaces the stored one.
    if ((storedRecordUnreadable_ || storedRecordUnread_) && text == recordAsRead_) {
        if (storedRecordUnreadable_)
            engine::Log::Warning("left the unreadable stored soldier " + key +
                                 " as it is: his record has not changed");
        return;
    }
    ZiruvOrava::SetString(key, text);
    // The stored text is now this soldier's own, so later saves skip the comparison.
    storedRecordUnreadable_ = false;
    storedRecordUnread_ = false;
    recordAsRead_.clear();
}
