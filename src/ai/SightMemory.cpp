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

}  // namespace

SightMemory::SightMemory() {
    for (Entry& e : entries_) {
        e.cells.reserve(kUsualCells);
        e.indices.reserve(kUsualCells);
    }
}

SightMemory& SightMemory::Get() {
    return theMemory;
}

SightMemory& SightMemory::Octants() {
    return theOctants;
}

size_t SightMemory::slotOf(const Key& key) {
    // The fields in five words, each spread by an odd multiplier of its own and summed; the sum spread once
    // more. A slot is looked up for every octant and cone a look scans, so the hash is kept short.
    const uint64_t cone = uint64_t(uint32_t(key.angle)) << 32 | std::bit_cast<uint32_t>(key.direction);
    const uint64_t reach = uint64_t(uint32_t(key.octant)) << 32 | std::bit_cast<uint32_t>(key.distance);
    uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(key.from)) * 0x9e3779b97f4a7c15ull;
    h += uint64_t(reinterpret_cast<uintptr_t>(key.lean)) * 0xc2b2ae3d27d4eb4full;
    h += cone * 0x165667b19e3779f9ull;
    h += reach * 0x27d4eb2f165667c5ull;
    h += (uint64_t(reinterpret_cast<uintptr_t>(key.grid)) ^ key.bombs) * 0x94d049bb133111ebull;
    // The change count is left out: a list made before a change then takes the slot its successor needs.
    return size_t((h ^ (h >> 29)) * 0xff51afd7ed558ccdull >> 56) % kSlots;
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
    STACKUP_ASSERT(slot.indices.size() == slot.cells.size(),
                   "a kept sight list lacks some of its cells' indices");
    slot.used = true;
    return slot;
}

void SightMemory::forget(Entry& slot) {
    slot.used = false;
    slot.cells.clear();
    slot.indices.clear();
}
