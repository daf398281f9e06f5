#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "combat/SoldierRecord.h"
#include "combat/equipment/Loadout.h"

// The persistent record of one soldier: names, portrait, class and patches, six ratings, level and
// experience, lifetime counters, death, equipment ids and clothing colours. Stored as one JSON object of
// 35 members under "Squad<squad>Soldier<soldier>" in the settings store.
class CharacterInfo {
public:
    enum class EnumeratedSpec : int32_t {
        FireteamLeader = 0,
        WeaponsSergeant = 1,
        Zedezuer = 2,
        Medic = 3,
        DirectAction = 4,
        Intelligence = 5,
    };

    // One rating, capped at maxRating.
    class Attribute {
    public:
        explicit Attribute(std::string name) : attributeName(std::move(name)) {}

        std::string attributeName;
        static constexpr int32_t maxRating = 100;
        int32_t rating = 50;

        // Raises the rating by one while it is below the cap; answers whether it did.
        bool increaseStat();
        Attribute Copy() const { return *this; }
    };

    // The squad (1 to 8) and soldier (1 to 4) numbers of the stored key; 0 in a record made for a
    // missing stored record.
    int32_t squadID = 0;
    int32_t soldierID = 0;
    std::string firstName;
    std::string lastName;
    // Stored as "Mugshot".
    int32_t portrait = 0;
    // The localised name of the stored class, filled by the reader.
    std::string specialization;
    // The two patches worn; -1 is none. Ids 2 to 7 are class patches (see myOverridenClass).
    int32_t patchID = -1;
    int32_t patchID2 = -1;
    EnumeratedSpec enumeratedSpec = EnumeratedSpec::FireteamLeader;
    Attribute health{"Health"};
    Attribute speed{"Speed"};
    Attribute accuracy{"Accuracy"};
    Attribute evasion{"Evasion"};
    Attribute reaction{"Reaction"};
    Attribute special{"Special"};
    int32_t level = 1;
    // The level the after-action report shows while its bars count up; not stored.
    int32_t funLevel = 1;
    // Experience toward the next level (what remains after the steps already taken).
    int32_t experience = 0;
    int32_t skillPoints = 0;
    int32_t lifetimeKills = 0;
    int32_t lifetimeAssists = 0;
    int32_t lifetimeDamageTaken = 0;
    int32_t lifetimeSpecialActions = 0;
    bool hasSecondSlot = false;
    bool isDead = false;
    Loadout loadout{true};
    // Packed 0xRRGGBB; 0 or below is the piece's own colour.
    int32_t uniformColor = 0;
    int32_t vestColor = 0;
    int32_t helmetColor = 0;

    // A new soldier with these names, ratings of 50 and the default loadout.
    CharacterInfo(std::string fName, std::string lName);
    // Reads the stored record of that squad and soldier. Without one, a placeholder soldier with random
    // names and ids 0. A member that is missing or unreadable keeps a new soldier's value (logged, see
    // SoldierRecord). A stored text that is not a JSON object gives such a placeholder with a warning,
    // keeping the ids; the stored text is then left as it is until the record changes.
    CharacterInfo(int32_t _squadID, int32_t _soldierID);
    // A soldier of a squad not yet recruited who has a stored record (left from before, with values no
    // recruit has): the record is not read; a nameless placeholder with these ids stands for him, and
    // saving leaves the stored text alone until the record changes.
    struct NotRecruited {};
    CharacterInfo(int32_t _squadID, int32_t _soldierID, NotRecruited);

    // The battle copy: names, experience, portrait, level, skill points, class, specialization, patches
    // and ratings; ids, counters, death, colours and the loadout are those of a new soldier.
    CharacterInfo Copy() const;

    std::string FullName() const { return firstName + " " + lastName; }
    // "J. Smit." for John Smithson, "A. Fox" for Al Fox.
    std::string AbbreviatedName() const;
    // 0 health, 1 speed, 2 accuracy, 3 special, 4 evasion, any other index reaction.
    Attribute& GetIndexedAttribute(int index);
    void setSpecialization(EnumeratedSpec special_) { enumeratedSpec = special_; }
    // The member name of a class number ("Zedezuer" for 2); a number outside 0 to 5 gives its digits.
    static std::string SpecNameFromInt(int specInt);
    // The effective class: a class patch in patchID decides, else one in patchID2, else enumeratedSpec.
    // The class a class patch gives its wearer; none for other patches.
    static std::optional<EnumeratedSpec> ClassOfPatch(int32_t patch);
    EnumeratedSpec myOverridenClass() const;
    bool isDirectAction() const { return myOverridenClass() == EnumeratedSpec::DirectAction; }
    bool isZedezuer() const { return myOverridenClass() == EnumeratedSpec::Zedezuer; }
    bool isFireteamLeader() const { return myOverridenClass() == EnumeratedSpec::FireteamLeader; }
    bool isMedic() const { return myOverridenClass() == EnumeratedSpec::Medic; }
    bool isWeaponsSergeant() const { return myOverridenClass() == EnumeratedSpec::WeaponsSergeant; }
    bool isIntelligence() const { return myOverridenClass() == EnumeratedSpec::Intelligence; }
    // The localised name of the effective class.
    std::string mySpecializationString() const;

    // Adds experience and takes every level step it pays for (up to level 30), 5 skill points a level;
    // answers whether the level rose.
    bool gainExperience(int32_t amount);
    float percentageTowardsNextLevel() const { return staticPercentage(level, experience); }
    static float staticPercentage(int32_t _level, int32_t _experience);
    float percentageGainedFromExp(int32_t exp) const;
    void becomeDead() { isDead = true; }

    EquipmentPiece* getGun() const { return loadout.getGun(); }
    EquipmentPiece* getStock() const { return loadout.getStock(); }
    EquipmentPiece* getTrigger() const { return loadout.getTrigger(); }
    EquipmentPiece* getMagazine() const { return loadout.getMagazine(); }
    EquipmentPiece* getOptics() const { return loadout.getOptics(); }
    EquipmentPiece* getBarrel() const { return loadout.getBarrel(); }
    EquipmentPiece* getRailSystem() const { return loadout.getRailSystem(); }
    EquipmentPiece* getUpperRail() const { return loadout.getUpperRail(); }
    EquipmentPiece* getSideRail() const { return loadout.getSideRail(); }
    EquipmentPiece* getGrip() const { return loadout.getGrip(); }
    EquipmentPiece* getMuzzle() const { return loadout.getMuzzle(); }
    EquipmentPiece* getInvSlot0() const { return loadout.getInvSlot0(); }
    EquipmentPiece* getInvSlot1() const { return loadout.getInvSlot1(); }
    bool swapGun(const std::string& id) { return loadout.swapGun(id); }
    bool swapStock(const std::string& id) { return loadout.swapStock(id); }
    bool swapTrigger(const std::string& id) { return loadout.swapTrigger(id); }
    bool swapMagazine(const std::string& id) { return loadout.swapMagazine(id); }
    bool swapOptics(const std::string& id) { return loadout.swapOptics(id); }
    bool swapBarrel(const std::string& id) { return loadout.swapBarrel(id); }
    bool swapRailSystem(const std::string& id) { return loadout.swapRailSystem(id); }
    bool swapUpperRail(const std::string& id) { return loadout.swapUpperRail(id); }
    bool swapSideRail(const std::string& id) { return loadout.swapSideRail(id); }
    bool swapGrip(const std::string& id) { return loadout.swapGrip(id); }
    bool swapMuzzle(const std::string& id) { return loadout.swapMuzzle(id); }
    bool swapInvSlot0(const std::string& id) { return loadout.swapInvSlot0(id); }
    bool swapInvSlot1(const std::string& id) { return loadout.swapInvSlot1(id); }

    // Writes the record under its key (not flushed).
    void saveCharacter();
    // "Squad" + squad + "Soldier" + soldier.
    static std::string StoreKey(int32_t squad, int32_t soldier);
    // The stored form: the JSON text of the 35 members.
    std::string EncodeRecord() const;
    // Reads a stored form into this record (ids kept); false (logged) and nothing changed when the text
    // is not a JSON object.
    bool DecodeRecord(std::string_view text);
    SoldierRecord ToRecord() const;
    // Sets the stored members, the class's localised name and the loadout's gun and item slots.
    void FromRecord(const SoldierRecord& record);

private:
    void MakePlaceholder();

    // Each stored member beside its place in the record, for both directions (SoldierRecord::kStore and
    // kRestore).
    template <class Self, class Record, class Copy>
    static void PairWithRecord(Self& s, Record& r, Copy copy) {
        copy(s.firstName, r.firstName);
        copy(s.lastName, r.lastName);
        copy(s.enumeratedSpec, r.spec);
        copy(s.skillPoints, r.skillPoints);
        copy(s.experience, r.experience);
        copy(s.level, r.level);
        copy(s.portrait, r.mugshot);
        copy(s.patchID, r.patchID);
        copy(s.patchID2, r.patchID2);
        copy(s.health.rating, r.healthLv);
        copy(s.speed.rating, r.speedLv);
        copy(s.accuracy.rating, r.accuracyLv);
        copy(s.special.rating, r.specialLv);
        copy(s.evasion.rating, r.evasionLv);
        copy(s.reaction.rating, r.reactionLv);
        copy(s.lifetimeKills, r.lifetimeKills);
        copy(s.lifetimeAssists, r.lifetimeAssists);
        copy(s.lifetimeDamageTaken, r.lifetimeDamageTaken);
        copy(s.lifetimeSpecialActions, r.lifetimeSpecialActions);
        copy(s.hasSecondSlot, r.hasSecondSlot);
        copy(s.isDead, r.isDead);
        copy(s.loadout.gunId, r.gun);
        copy(s.loadout.rurozGunID, r.gunID);
        copy(s.loadout.invSlot0, r.invSlot0);
        copy(s.loadout.invSlot1, r.invSlot1);
        copy(s.loadout.uniform, r.uniform);
        copy(s.loadout.alternateUniform, r.alternateUniform);
        copy(s.loadout.vest, r.vest);
        copy(s.loadout.helmet, r.helmet);
        copy(s.loadout.alternateHelmet, r.alternateHelmet);
        copy(s.loadout.facegear, r.facegear);
        copy(s.loadout.alternateFacegear, r.alternateFacegear);
        copy(s.uniformColor, r.uniformColor);
        copy(s.vestColor, r.vestColor);
        copy(s.helmetColor, r.helmetColor);
    }

    // When the stored text could not be read: this record's stored form as made then, so that a save
    // leaves the stored text alone until something has changed.
    bool storedRecordUnreadable_ = false;
    // Not read at all (a squad not recruited): kept in the same way, without a word.
    bool storedRecordUnread_ = false;
    std::string recordAsRead_;
};
