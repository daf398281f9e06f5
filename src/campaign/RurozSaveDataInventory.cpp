/*
 * Keeps the owned items as a list in memory and turns it into one text for the store and back.
 * Lookups walk the list by name, and changes stay in memory until Save packs the items into
 * saveData and hands it to the base. Load goes the other way, then tells the observers. Remove
 * tells them too, while AddItem does not.
 */
#include "campaign/RurozSaveDataInventory.h"

#include <algorithm>

#include "campaign/PackedText.h"
#include "engine/log/Log.h"

const InventoryItem* RurozSaveDataInventory::Find(const std::string& name) const {
    for (const InventoryItem& item : items_)
        if (item.name == name) return &item;
    return nullptr;
}

int RurozSaveDataInventory::HasItem(const std::string& name) const {
    const InventoryItem* item = Find(name);
    return item ? item->count : 0;
}

void RurozSaveDataInventory::AddItem(const std::string& name, const std::string& category, int) {
    // A nameless item would be kept, listed and sold as a thing nobody can name or buy.
    if (name.empty()) {
        engine::Log::Warning("inventory: an item without a name (category \"" + category +
                             "\") is not added");
        return;
    }
    InventoryItem* item = Get(name);
    // Growing the list may move every item, so pointers handed out earlier by Get or
    // GetCategoryItems must not be used after a new item is added.
    if (!item) item = &items_.emplace_back(name);
    item->category = category;
    item->unlocked = true;
    item->count += 1;
}

void RurozSaveDataInventory::Remove(const std::string& name) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->name != name) continue;
        it->count -= 1;
        if (it->count <= 0) {
            // Erasing invalidates the iterator, so the loop must stop here. An item with count 1
            // drops to 0 and leaves the list; one with count 3 stays with 2.
            items_.erase(it);
            break;
        }
    }
    RefreshLinks();
}

InventoryItem* RurozSaveDataInventory::Get(const std::string& name) {
    for (InventoryItem& item : items_)
        if (item.name == name) return &item;
    return nullptr;
}

bool RurozSaveDataInventory::IsUnlocked(const std::string& name) const {
    const InventoryItem* item = Find(name);
    return item && item->unlocked;
}

std::vector<std::string> RurozSaveDataInventory::GetCategory(const std::string& category) const {
    std::vector<std::string> names;
    for (const InventoryItem& item : items_)
        if (item.category == category) names.push_back(item.name);
    return names;
}

std::vector<InventoryItem*> RurozSaveDataInventory::GetCategoryItems(const std::string& category) {
    std::vector<InventoryItem*> found;
    for (InventoryItem& item : items_)
        if (item.category == category) found.push_back(&item);
    return found;
}

std::vector<std::string> RurozSaveDataInventory::GetCategories() const {
    std::vector<std::string> categories;
    for (const InventoryItem& item : items_)
        if (std::find(categories.begin(), categories.end(), item.category) == categories.end())
            categories.push_back(item.category);
    return categories;
}

void RurozSaveDataInventory::Save() {
    std::string text;
    for (const InventoryItem& item : items_) {
        // The separator goes only between items: three items give two backquotes, and an empty
        // list gives an empty text.
        if (!text.empty()) text += PackedText::kEntrySeparator;
        text += item.Encode();
    }
    saveData = text;
    SaveGeneric();
}

void RurozSaveDataInventory::Load() {
    // When the store lacks this field, saveData keeps its earlier text and the list is rebuilt
    // from that.
    LoadGeneric();
    items_.clear();
    if (saveData) {
        // Empty pieces, such as the one after a final backquote in texts stored by older builds, hold no
        // item. An item's unreadable count is logged by its decoder and costs only that value.
        for (const std::string& piece : PackedText::Split(*saveData, PackedText::kEntrySeparator)) {
            if (piece.empty()) continue;
            InventoryItem item;
            item.Decode(piece);
            items_.push_back(std::move(item));
        }
    }
    RefreshLinks();
}
