/*
 * Keeps an ordered list of cells with facings, plus the indices whose facings are fixed, and
 * derives the facings between and after those. Appending a placement and changing a frame point
 * both rerun recalculateRotations, which rewrites facings in place. Placements and frame points
 * sit behind shared pointers, so a path and its copies work on the same data, and a change through
 * one shows in the other. Paths can also be compared by shared cells and facings, and a path can
 * claim its last cell.
 */
#include "grid/CharacterPlacementPath.h"

#include <algorithm>
#include <cmath>

#include "grid/GridCell.h"

namespace {
// The shorter turn from a to b: a difference beyond half a turn goes the other way round.
float shorterTurn(float from, float to) {
    // Facings of 350 and 10 differ by -340, which becomes a turn of +20. Exactly half a turn keeps
    // its sign.
    float delta = to - from;
    if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    return delta;
}
}  // namespace

CharacterPlacementPath::CharacterPlacementPath()
    : placements(std::make_shared<Placements>()), framePoints(std::make_shared<std::vector<int32_t>>()) {}

std::shared_ptr<CharacterPlacementPath> CharacterPlacementPath::Copy() const {
    auto copy = std::make_shared<CharacterPlacementPath>();
    copy->placements = placements;
    copy->framePoints = framePoints;
    return copy;
}

void CharacterPlacementPath::AddPlace(std::shared_ptr<CharacterPlacement> placement) {
    placements->push_back(std::move(placement));
    recalculateRotations();
}

void CharacterPlacementPath::AddCellsFromPath(const CharacterPlacementPath& otherPath) {
    // Copy the list first: the other path may share this path's list.
    Placements source = *otherPath.placements;
    // Each cell gets a new placement object, so recalculating this path does not turn the
    // placements it was copied from.
    for (const auto& p : source) AddPlace(std::make_shared<CharacterPlacement>(p->copy()));
}

void CharacterPlacementPath::AddCellsFromPath(const CharacterPlacementPath& otherPath, float direction) {
    Placements source = *otherPath.placements;
    for (const auto& p : source) AddPlace(std::make_shared<CharacterPlacement>(p->cell, direction));
}

void CharacterPlacementPath::AddAtBeginning(std::shared_ptr<CharacterPlacement> placement) {
    placements->insert(placements->begin(), std::move(placement));
}

float CharacterPlacementPath::physicalLength() const {
    float length = 0;
    for (size_t i = 1; i < placements->size(); ++i)
        length += GridCell::LinearDistanceBetweenCells(*(*placements)[i - 1]->cell, *(*placements)[i]->cell);
    return length;
}

void CharacterPlacementPath::removeLastCell(bool /*showActive*/) {
    if (placements->empty()) return;
    removeFramePoint(Length() - 1);
    placements->pop_back();
}

void CharacterPlacementPath::removeFirstCell() {
    if (!placements->empty()) placements->erase(placements->begin());
}

std::shared_ptr<CharacterPlacement> CharacterPlacementPath::getPlacement(const GridCell* cell) const {
    int32_t index = indexOfCellInPath(cell);
    return index < 0 ? nullptr : (*placements)[size_t(index)];
}

int32_t CharacterPlacementPath::indexOfCellInPath(const GridCell* cell) const {
    for (size_t i = 0; i < placements->size(); ++i)
        if ((*placements)[i]->cell == cell) return int32_t(i);
    return -1;
}

bool CharacterPlacementPath::isSecondToLastCell(const GridCell* cell) const {
    return placements->size() > 1 && secondLastCell() == cell;
}

bool CharacterPlacementPath::isFramePoint(int32_t index) const {
    return std::find(framePoints->begin(), framePoints->end(), index) != framePoints->end();
}

// Keeps the indices sorted and without duplicates. The range is not checked here;
// recalculateRotations ignores indices outside the path.
void CharacterPlacementPath::addFramePoint(int32_t index) {
    if (isFramePoint(index)) return;
    framePoints->push_back(index);
    std::sort(framePoints->begin(), framePoints->end());
}

void CharacterPlacementPath::makeFramePoint(int32_t index, bool /*showNode*/) {
    addFramePoint(index);
    recalculateRotations();
}

void CharacterPlacementPath::makeFramePoint(const CharacterPlacement& placement, bool /*showNode*/) {
    int32_t index = indexOfCellInPath(placement.cell);
    if (index >= 0) makeFramePoint(index, false);
}

void CharacterPlacementPath::makeFramePoint(int32_t index, float rotation) {
    if (index < 0 || index >= Length()) return;
    (*placements)[size_t(index)]->rot = rotation;
    // Without the frame point, the recalculation could overwrite the facing just set.
    addFramePoint(index);
    recalculateRotations();
}

void CharacterPlacementPath::removeFramePoint(int32_t index) {
    auto it = std::find(framePoints->begin(), framePoints->end(), index);
    if (it != framePoints->end()) framePoints->erase(it);
    recalculateRotations();
}

// A cell that occurs more than once loses the frame point at each occurrence, whereas making one
// by placement marks only the first.
void CharacterPlacementPath::removeFramePoint(const CharacterPlacement& placement) {
    for (int32_t i = 0; i < Length(); ++i)
        if ((*placements)[size_t(i)]->cell == placement.cell) removeFramePoint(i);
}

void CharacterPlacementPath::recalculateRotations() {
    Placements& p = *placements;
    const int32_t count = int32_t(p.size());
    auto rot = [&](int32_t i) -> float& { return p[size_t(i)]->rot; };

    // Keys: the fixed facings, and every door after the start, which the mover faces as it steps in.
    // Frame points left beyond the end by removals match no placement.
    std::vector<int32_t> keys;
    for (int32_t f : *framePoints)
        if (f >= 0 && f < count) keys.push_back(f);
    // The start is left out because a door's facing is taken from the cell before it. A door that
    // is a frame point keeps its fixed facing and is already a key.
    for (int32_t i = 1; i < count; ++i) {
        if (!p[size_t(i)]->cell->isDoor()) continue;
        if (isFramePoint(i)) continue;
        rot(i) = p[size_t(i - 1)]->cell->angleToFaceCell(*p[size_t(i)]->cell);
        keys.push_back(i);
    }
    // Doors were appended behind the frame points, and the loops below need neighbouring keys in
    // path order.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    if (keys.empty()) {
        // Each placement faces the step that leaves it; the last keeps facing along the final step.
        for (int32_t i = 0; i + 1 < count; ++i) {
            const GridCell& here = *p[size_t(i)]->cell;
            const GridCell& next = *p[size_t(i + 1)]->cell;
            // x is compared before z, so a diagonal step counts as one along x. Cells at (0, 0),
            // (1, 0) and (1, 1) get 90, 0 and 0. A lone placement never gets here and keeps its
            // own facing.
            if (next.xCoordinate > here.xCoordinate)
                rot(i) = 90;
            else if (next.xCoordinate < here.xCoordinate)
                rot(i) = 270;
            else if (next.zCoordinate > here.zCoordinate)
                rot(i) = 0;
            else if (next.zCoordinate < here.zCoordinate)
                rot(i) = 180;
            else
                rot(i + 1) = rot(i);
            if (i + 1 == count - 1) rot(i + 1) = rot(i);
        }
        return;
    }

    // Interpolate between keys along the shorter turn, by repeated single-precision addition.
    auto interpolate = [&](int32_t from, int32_t to, float start, float end) {
        // From 350 at index 0 to 10 at index 4 the step is 5, giving 355, 360 and 365: values are
        // not wrapped back below 360.
        float step = shorterTurn(start, end) / float(to - from);
        float value = start;
        for (int32_t i = from + 1; i < to; ++i) {
            value += step;
            rot(i) = value;
        }
    };
    // The start is not a key here, but its present facing still serves as the beginning of the
    // turn.
    if (keys.front() > 0) interpolate(0, keys.front(), rot(0), rot(keys.front()));
    for (size_t k = 1; k < keys.size(); ++k)
        interpolate(keys[k - 1], keys[k], rot(keys[k - 1]), rot(keys[k]));
    for (int32_t i = keys.back() + 1; i < count; ++i) rot(i) = rot(keys.back());
}

// Sums a score for each cell the other path also has, then scales it by the difference in length.
// With 4 cells here and 5 there the factor is 0.75; a shared cell whose facings differ by 90
// degrees adds 0.75 to the sum, a missing one nothing. Both divisions use this path's length, so
// swapping the paths can change the result.
float CharacterPlacementPath::rateSimilarity(const CharacterPlacementPath& otherPath) const {
    const float n = float(Length());
    if (n == 0) return 0;
    const float a = std::fabs(float(otherPath.Length()) - n);
    float sum = 0;
    for (const auto& mine : *placements) {
        auto theirs = otherPath.getPlacement(mine->cell);
        if (!theirs) continue;
        float d = std::fabs(theirs->rot - mine->rot);
        if (d > 180.0f) d = 360.0f - d;
        sum += 1.0f - 0.5f * d / 180.0f;
    }
    return (1.0f - a / n) * (sum / n);
}

void CharacterPlacementPath::claimLastCell() {
    if (placements->empty()) return;
    // The old claim is released first, so claiming the same cell again still ends with it claimed.
    if (claimedCell) claimedCell->unclaim();
    claimedCell = lastCell();
    claimedCell->claim();
}
