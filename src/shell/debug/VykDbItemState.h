#pragma once
#include <cstdint>
#include <string>

// The player's holding of one item. A relational record of the SQL record set; its columns are declared once,
// below, for the table's schema and the mapping by column name (engine/store/SqlDatabase).
struct VykDbItemState {
    std::string ItemName;
    int32_t AmountOwned = 0;
    int32_t AmountEquipped = 0;
    bool IsStock = false;

    template <typename V>
    static void Columns(V& v) {
        v.Table("VykDbItemState");
        v.Key("ItemName", &VykDbItemState::ItemName);
        v.Column("AmountOwned", &VykDbItemState::AmountOwned);
        v.Column("AmountEquipped", &VykDbItemState::AmountEquipped);
        v.Column("IsStock", &VykDbItemState::IsStock);
    }
};
