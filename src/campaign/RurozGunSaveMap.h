#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

#include "campaign/RurozGunSaveInfo.h"

// The custom guns by gun number, enumerated in insertion order (saving and the menus' listing rely on
// the same order). References to guns stay valid until their entry is removed.
class RurozGunSaveMap {
public:
    using Entry = std::pair<const int32_t, RurozGunSaveInfo>;
    using iterator = std::list<Entry>::iterator;
    using const_iterator = std::list<Entry>::const_iterator;

    RurozGunSaveInfo* Find(int32_t key);
    const RurozGunSaveInfo* Find(int32_t key) const;
    bool ContainsKey(int32_t key) const { return index_.count(key) != 0; }
    // Inserts at the end; false (and nothing changed) when the key is already held.
    bool Insert(int32_t key, const RurozGunSaveInfo& gun);
    bool Remove(int32_t key);
    void Clear();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::unordered_map<int32_t, iterator> index_;
};
