#include "ai/SightMemory.h"

#include <bit>

#include "engine/core/Assert.h"
#include "engine/core/ResetRegistry.h"
#include "grid/GridCell.h"

namespace {

SightMemory theMemory;
SightMemory theOctants;
const engine::ResetRegistration kReset{"Sight memory", engine::ResetScope::Process, [] {
    theMemory = SightMemory{};
    theOctants = SightMemory{};
}};

uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

SightMemory& SightMemory::Get() {
    return theMemory;
}

SightMemory& SightMemory::Octants() {
    return theOctants;
}

size_t SightMemory::slotOf(const Key& key) {
    uint64_t h = 0;
    h = mix(h, reinterpret_cast<uintptr_t>(key.grid));
    h = mix(h, reinterpret_cast<uintptr_t>(key.from));
    h = mix(h, reinterpret_cast<uintptr_t>(key.lean));
    h = mix(h, uint64_t(uint32_t(key.angle)));
    h = mix(h, std::bit_cast<uint32_t>(key.direction));
    h = mix(h, std::bit_cast<uint32_t>(key.distance));
    h = mix(h, key.bombs);
    h = mix(h, uint64_t(uint32_t(key.octant)));
    // The change count is left out: a list made before a change then takes the slot its successor needs.
    return size_t(h * 0xff51afd7ed558ccdull >> 56) % kSlots;
}

const SightMemory::Entry* SightMemory::find(const Key& key) const {
    const Entry& e = entries_[slotOf(key)];
    return e.used && e.key == key ? &e : nullptr;
}

SightMemory::Entry& SightMemory::slotFor(const Key& key) {
    Entry& e = entries_[slotOf(key)];
    e.key = key;
    e.used = false;
    e.cells.clear();
    e.indices.clear();
    // A slot first used takes at once the room most lists need, rather than growing in steps.
    e.cells.reserve(kUsualCells);
    e.indices.reserve(kUsualCells);
    return e;
}

const SightMemory::Entry& SightMemory::seal(Entry& slot, int32_t cellsWide) {
    slot.indices.resize(slot.cells.size());
    for (size_t k = 0; k < slot.cells.size(); ++k)
        slot.indices[k] = slot.cells[k]->xCoordinate + slot.cells[k]->zCoordinate * cellsWide;
    slot.used = true;
    return slot;
}

const SightMemory::Entry& SightMemory::keep(Entry& slot) {
    STACKUP_ASSERT(slot.indices.size() == slot.cells.size(), "a kept sight list lacks some of its cells' indices");
    slot.used = true;
    return slot;
}

void SightMemory::forget(Entry& slot) {
    slot.used = false;
    slot.cells.clear();
    slot.indices.clear();
}
