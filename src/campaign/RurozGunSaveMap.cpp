/*
 * Pairs a list, which holds the guns in order, with a hash index of list iterators for quick
 * lookup. Each change must update both; list iterators survive changes to other entries.
 */
#include "campaign/RurozGunSaveMap.h"

RurozGunSaveInfo* RurozGunSaveMap::Find(int32_t key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
}

const RurozGunSaveInfo* RurozGunSaveMap::Find(int32_t key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
}

bool RurozGunSaveMap::Insert(int32_t key, const RurozGunSaveInfo& gun) {
    if (ContainsKey(key)) return false;
    entries_.emplace_back(key, gun);
    index_[key] = std::prev(entries_.end());
    return true;
}

bool RurozGunSaveMap::Remove(int32_t key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    // The list entry goes first, because the iterator to it is read from the index entry erased
    // next.
    entries_.erase(it->second);
    index_.erase(it);
    return true;
}

void RurozGunSaveMap::Clear() {
    entries_.clear();
    index_.clear();
}
