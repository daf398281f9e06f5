#pragma once
#include <optional>
#include <string>
#include <vector>

#include "campaign/RurozSaveDataItem.h"
#include "combat/equipment/InventoryItem.h"

// The record "Inventory": the catalogue items the player owns, with their counts, in insertion order.
// Stored as the items' text forms joined by the backquote in `saveData`.
class RurozSaveDataInventory : public RurozSaveDataItem {
public:
    std::optional<std::string> saveData;

    // The count of the item; 0 when there is none.
    int HasItem(const std::string& name) const;
    // Adds one of the item (appending it when new), sets its category and marks it unlocked; the colour
    // is not used. An empty name is refused with a log line.
    void AddItem(const std::string& name, const std::string& category, int color = 0);
    // Takes one of the item away, deleting it at 0, then refreshes the observers.
    void Remove(const std::string& name);
    InventoryItem* Get(const std::string& name);
    bool IsUnlocked(const std::string& name) const;
    std::vector<std::string> GetCategory(const std::string& category) const;
    // The items themselves, not copies.
    std::vector<InventoryItem*> GetCategoryItems(const std::string& category);
    // Each distinct category, in order of first appearance.
    std::vector<std::string> GetCategories() const;
    const std::vector<InventoryItem>& Items() const { return items_; }

    void Save() override;
    void Load() override;

protected:
    std::vector<SaveField> SaveFields() override { return {{"saveData", &saveData}}; }

private:
    const InventoryItem* Find(const std::string& name) const;
    std::vector<InventoryItem> items_;
};
