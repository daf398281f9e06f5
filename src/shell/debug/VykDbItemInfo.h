#pragma once
#include <cstdint>
#include <string>

// One catalogue item. A relational record of the SQL record set; its columns are declared once, below, for
// the table's schema and the mapping by column name (engine/store/SqlDatabase).
struct VykDbItemInfo {
    std::string ItemName;
    std::string ItemType;
    int32_t SilverPrice = 0;
    int32_t GoldPrice = 0;
    bool IsStock = false;

    template <typename V>
    static void Columns(V& v) {
        v.Table("VykDbItemInfo");
        v.Key("ItemName", &VykDbItemInfo::ItemName);
        v.Column("ItemType", &VykDbItemInfo::ItemType);
        v.Column("SilverPrice", &VykDbItemInfo::SilverPrice);
        v.Column("GoldPrice", &VykDbItemInfo::GoldPrice);
        v.Column("IsStock", &VykDbItemInfo::IsStock);
    }
};
