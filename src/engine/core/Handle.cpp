#include "engine/core/Handle.h"

#include <vector>

namespace engine {
namespace {

using Slot = HandleTable::Slot;

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: it is the null handle
    std::vector<uint32_t> freeList;
    size_t live = 0;
};

Table& GetTable() {
    static Table* table = new Table();  // never destroyed: objects may outlive static destruction order
    return *table;
}

}  // namespace

HandleId HandleTable::Register(Trackable* target) {
    Table& t = GetTable();
    uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = uint32_t(t.slots.size());
        t.slots.push_back(Slot{});
        slots_ = t.slots.data();
        slotCount_ = t.slots.size();
    }
    t.slots[index].target = target;
    ++t.live;
    return {index, t.slots[index].generation};
}

void HandleTable::Release(HandleId id) {
    Table& t = GetTable();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& slot = t.slots[id.index];
    if (slot.generation != id.generation) return;
    slot.target = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // generation 0 never names a live slot
    t.freeList.push_back(id.index);
    --t.live;
}

size_t HandleTable::LiveCount() {
    return GetTable().live;
}

}  // namespace engine
