#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class GridCell;

// The lists recent sight queries made, each under everything it depends on: the grid, the cell looked from,
// the lean cell, the cone and the reach, the count of changes to what sight reads of the cells
// (GridCell::sightChanges) and, in a bomb mission, which bombs are still hidden (a hidden bomb's cover cells
// are listed). A character standing still looks again whenever something asks him to, and many of a turn's
// looks repeat one made earlier in it. Each list is kept in the slot its key hashes to; a newer one takes
// the slot of an older. Two memories are kept: the cones of whole queries (Get) and the scans of whole
// octants (Octants): a character turning on his cell scans his cone's edges afresh, while the octants between
// them stay as they were.
class SightMemory {
public:
    struct Key {
        const void* grid = nullptr;
        const GridCell* from = nullptr;
        const GridCell* lean = nullptr;
        int32_t angle = 0;
        float direction = 0;
        float distance = 0;
        uint64_t sightChanges = 0;
        uint64_t bombs = 0;
        // The octant of a whole octant's scan (angle and direction then 0), -1 for a cone.
        int32_t octant = -1;
        bool operator==(const Key&) const = default;
    };
    // A kept list: the cells in their listed order and each one's index in the grid.
    struct Entry {
        Key key;
        bool used = false;
        std::vector<GridCell*> cells;
        std::vector<int32_t> indices;
    };

    // Every slot takes at once the room most lists need: a memory fills its slots within a battle's first
    // turns, and growing each list then cost more than its first scan.
    SightMemory();

    // The list kept for `key`, or null.
    const Entry* find(const Key& key) const;
    // The slot for `key`, emptied, for its list to be filled in and then sealed.
    Entry& slotFor(const Key& key);
    // Keeps the list filled into the slot, all of it cells of the key's grid, which is `cellsWide` wide.
    const Entry& seal(Entry& slot, int32_t cellsWide);
    // Keeps the list filled into the slot with each cell's index.
    const Entry& keep(Entry& slot);
    // Leaves the slot empty.
    void forget(Entry& slot);

    static SightMemory& Get();
    static SightMemory& Octants();

private:
    static constexpr size_t kSlots = 256;
    static constexpr size_t kUsualCells = 64;
    static size_t slotOf(const Key& key);

    std::vector<Entry> entries_ = std::vector<Entry>(kSlots);
};
