#pragma once
#include <cstdint>
#include <string>

// One squad. A relational record of the SQL record set; its columns are declared once, below, for the
// table's schema and the mapping by column name (engine/store/SqlDatabase).
struct VykDbTeamState {
    int32_t TeamID = 0;
    int32_t Member0 = 0;
    int32_t Member1 = 0;
    int32_t Member2 = 0;
    int32_t Member3 = 0;

    template <typename V>
    static void Columns(V& v) {
        v.Table("VykDbTeamState");
        v.Key("TeamID", &VykDbTeamState::TeamID);
        v.Column("Member0", &VykDbTeamState::Member0);
        v.Column("Member1", &VykDbTeamState::Member1);
        v.Column("Member2", &VykDbTeamState::Member2);
        v.Column("Member3", &VykDbTeamState::Member3);
    }
};
