#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An item of the campaign inventory, with a one-line text form:
// "name:<name>:category:<category>:unlocked:<1|0>:count:<n>:gunIDs:<i>,<j>,...". Names and categories are
// ids holding neither ":" nor "`" (the campaign record joins items with "`").
class InventoryItem {
public:
    std::string name;
    std::string category = "default";
    bool unlocked = false;
    int32_t count = 0;
    // Indexes of the campaign's custom guns.
    std::vector<int32_t> gunID;

    InventoryItem() : name("default") {}
    explicit InventoryItem(std::string itemName) : name(std::move(itemName)) {}

    std::string Encode() const;
    // Reads the text form into this item, appending to gunID; callers decode into a fresh item. A count or
    // gun index that is not a whole number is logged and skipped.
    void Decode(std::string_view aData);
};
