/*
 * Holds a soldier's row as plain fields and describes them to a visitor, which receives the table
 * name, the key and then the other columns.
 */
#pragma once
#include <cstdint>
#include <string>

// One soldier. A relational record of the SQL record set; its columns are declared once, below, for the
// table's schema and the mapping by column name (engine/store/SqlDatabase).
struct VykDbCharInfo {
    // The table's key, which tells one soldier's row from another's.
    int32_t CharIndex = 0;
    std::string FirstName;
    std::string LastName;
    int32_t MugshotID = 0;
    int32_t EnumeratedSpec = 0;
    int32_t CurrentHealth = 0;
    int32_t MaxHealth = 0;
    int32_t AttHealth = 0;
    int32_t AttSpeed = 0;
    int32_t AttAccuracy = 0;
    int32_t AttEvasion = 0;
    int32_t AttReaction = 0;
    int32_t AttSpecial = 0;
    int32_t CharLevel = 0;
    int32_t SkillPoints = 0;
    bool HasSecondSlot = false;

    // Needs no record: the visitor gets pointers to members, which it can apply to whichever
    // instance it reads or writes. V must offer Table, Key and Column for the int32_t, std::string
    // and bool members used here. A new field also needs a line here, or the visitor won't know of
    // it; the quoted text, not the member's name, is what names the column.
    template <typename V>
    static void Columns(V& v) {
        v.Table("VykDbCharInfo");
        v.Key("CharIndex", &VykDbCharInfo::CharIndex);
        v.Column("FirstName", &VykDbCharInfo::FirstName);
        v.Column("LastName", &VykDbCharInfo::LastName);
        v.Column("MugshotID", &VykDbCharInfo::MugshotID);
        v.Column("EnumeratedSpec", &VykDbCharInfo::EnumeratedSpec);
        v.Column("CurrentHealth", &VykDbCharInfo::CurrentHealth);
        v.Column("MaxHealth", &VykDbCharInfo::MaxHealth);
        v.Column("AttHealth", &VykDbCharInfo::AttHealth);
        v.Column("AttSpeed", &VykDbCharInfo::AttSpeed);
        v.Column("AttAccuracy", &VykDbCharInfo::AttAccuracy);
        v.Column("AttEvasion", &VykDbCharInfo::AttEvasion);
        v.Column("AttReaction", &VykDbCharInfo::AttReaction);
        v.Column("AttSpecial", &VykDbCharInfo::AttSpecial);
        v.Column("CharLevel", &VykDbCharInfo::CharLevel);
        v.Column("SkillPoints", &VykDbCharInfo::SkillPoints);
        v.Column("HasSecondSlot", &VykDbCharInfo::HasSecondSlot);
    }
};
