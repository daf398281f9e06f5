#pragma once
#include <cstdint>
#include <string>

// One name of the SQL test scene's table. A relational record of the SQL record set; its columns are declared
// once, below, for the table's schema and the mapping by column name (engine/store/SqlDatabase).
struct VykDbMan {
    int32_t ManId = 0;
    std::string FirstName;
    std::string LastName;

    template <typename V>
    static void Columns(V& v) {
        v.Table("Mans");
        v.Key("ManId", &VykDbMan::ManId);
        v.Column("FirstName", &VykDbMan::FirstName);
        v.Column("LastName", &VykDbMan::LastName);
    }
};
