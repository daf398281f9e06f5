#pragma once
#include <cstdint>
#include <string>

// One soldier's gun build and item slots. A relational record of the SQL record set; its columns are declared
// once, below, for the table's schema and the mapping by column name (engine/store/SqlDatabase).
struct VykDbLoadout {
    int32_t LoadoutID = 0;
    std::string GunID;
    std::string StockID;
    std::string TriggerID;
    std::string MagazineID;
    std::string OpticsID;
    std::string BarrelID;
    std::string RailSystemID;
    std::string UpperRailID;
    std::string SideRailID;
    std::string GripID;
    std::string MuzzleID;
    std::string InvSlot0;
    std::string InvSlot1;

    template <typename V>
    static void Columns(V& v) {
        v.Table("VykDbLoadout");
        v.Key("LoadoutID", &VykDbLoadout::LoadoutID);
        v.Column("GunID", &VykDbLoadout::GunID);
        v.Column("StockID", &VykDbLoadout::StockID);
        v.Column("TriggerID", &VykDbLoadout::TriggerID);
        v.Column("MagazineID", &VykDbLoadout::MagazineID);
        v.Column("OpticsID", &VykDbLoadout::OpticsID);
        v.Column("BarrelID", &VykDbLoadout::BarrelID);
        v.Column("RailSystemID", &VykDbLoadout::RailSystemID);
        v.Column("UpperRailID", &VykDbLoadout::UpperRailID);
        v.Column("SideRailID", &VykDbLoadout::SideRailID);
        v.Column("GripID", &VykDbLoadout::GripID);
        v.Column("MuzzleID", &VykDbLoadout::MuzzleID);
        v.Column("InvSlot0", &VykDbLoadout::InvSlot0);
        v.Column("InvSlot1", &VykDbLoadout::InvSlot1);
    }
};
