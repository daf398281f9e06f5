/*
 * Ties a room to its grid cells and answers questions about them: doors, occupants, tactical
 * positions, cover. Rooms share one static list, and a room's id is its index there, so slots have
 * to stay put while rooms come and go. Awake finds that index, turns stored door coordinates into
 * cells and builds the flat overhead quads, whose glow is then switched by ToggleOverheadGlow and
 * pulsed by Update. The cell queries all go through forEachGridCell, which visits nothing when the
 * room has no grid.
 */
#include "mission/Room.h"

#include <algorithm>

#include "ai/TacticalPosition.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "grid/CharacterPlacement.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"

void Room::setAllRooms(std::optional<std::vector<Room*>> rooms) {
    // Passing no list clears it, and the next room to wake then builds a new one.
    allRooms_ = std::move(rooms);
    layoutChanged();
}

std::vector<Room*> Room::roomsInOrder() {
    // The shared list can hold null for destroyed rooms, so callers must check each entry.
    if (allRooms_) return *allRooms_;
    return engine::World::FindObjectsOfType<Room>(true);
}

template <class Fn>
void Room::forEachGridCell(Fn fn) const {
    const GridManager::Grid* grid = MyGrid();
    if (!grid) return;
    forEachCell(grid->cellsWide, grid->cellsLong, [&](int32_t x, int32_t z) {
        // Positions without a cell are skipped, so callbacks can rely on a real cell.
        if (GridCell* cell = grid->get(x, z)) fn(*cell);
    });
}

void Room::Awake() {
    // The first room to wake lists them all, inactive ones included; later rooms only look
    // themselves up.
    if (!allRooms_) setAllRooms(engine::World::FindObjectsOfType<Room>(true));
    auto it = std::find(allRooms_->begin(), allRooms_->end(), this);
    // A room absent from the list gets -1.
    roomId = it == allRooms_->end() ? -1 : int32_t(it - allRooms_->begin());
    resolve();
    doors.clear();
    const GridManager::Grid* grid = MyGrid();
    // Refused or off-grid doors are stored as null, which keeps doors in step with doorVecs.
    for (engine::Vector2 v : doorVecs) doors.push_back(doorCellAt(grid, v));
    rotate90Degs = gridWidth < gridHeight;
    // A longer side of 20 gives (20 - 10) * 0.4 + 38.5 = 42.5; sides of 5 or less stay at 36.5.
    cameraHeight =
        engine::Mathf::Clamp(float(std::max(gridWidth, gridHeight) - 10) * 0.4f + 38.5f, 36.5f, 75.0f);
    // Offsets are matched to the room's rectangles by index, so when the counts differ the whole
    // list is replaced by defaults.
    if (roomOverheadOffsets.size() != bottomLeftCellVec.size())
        roomOverheadOffsets.assign(bottomLeftCellVec.size(), RoomOverheadOffset{});
    makeOverheads();
    // Must follow makeOverheads, which may take colorFrom from the material. The two colours
    // differ only in alpha.
    colorTo = colorFrom;
    colorTo.a = 0;
}

GridCell* Room::doorCellAt(const GridManager::Grid* grid, engine::Vector2 stored) const {
    // Checked before the casts below, because converting a float beyond the integer's range is
    // undefined.
    if (!IsCellCoordinate(stored)) {
        engine::Log::Error("room " + name() + ": door cell (" + engine::Numbers::RoundTrip(stored.x) + ", " +
                           engine::Numbers::RoundTrip(stored.y) + ") is beyond " +
                           std::to_string(int32_t(kMaxCellCoordinate)) + " cells; door refused");
        return nullptr;
    }
    int32_t x = int32_t(stored.x), z = int32_t(stored.y);
    return grid && grid->contains(x, z) ? grid->get(x, z) : nullptr;
}

void Room::makeOverheads() {
    roomOverheads.clear();
    size_t count = std::min(bottomLeftCell.size(), roomOverheadOffsets.size());
    for (size_t j = 0; j < count; ++j) {
        GridCell* low = bottomLeftCell[j];
        // Read at the same index as bottomLeftCell, so upperRightCell must be at least as long.
        GridCell* high = upperRightCell[j];
        if (!low || !high) continue;
        const RoomOverheadOffset& o = roomOverheadOffsets[j];
        // Midpoint of the two corners, shifted by half the difference of the offsets: xMax 2 and
        // xMin 0 move it by 1.
        engine::Vector3 centre = (low->position() + high->position() +
                                  engine::Vector3{float(o.xMax - o.xMin), 0, float(o.zMax - o.zMin)}) *
                                 0.5f;
        centre.y = roomOverheadHeight;
        engine::Object* quad = roomOverheadPrefab
                                   ? engine::Object::Instantiate(*roomOverheadPrefab, gameObject())
                                   : makeOverheadQuad();
        quad->transform().setPosition(centre);
        // Both corner cells count, hence the + 1: columns 2 to 5 make a width of 4 before the
        // offsets.
        quad->transform().setLocalScale({float(high->xCoordinate - low->xCoordinate + 1 + o.TotalX()), 0,
                                         float(high->zCoordinate - low->zCoordinate + 1 + o.TotalZ())});
        // The room tool finds the room by the number after the comma.
        quad->setName("RoomOverhead," + std::to_string(roomId));
        // Stays hidden until ToggleOverheadGlow turns it on.
        quad->SetActive(false);
        roomOverheads.push_back(quad);
    }
    // The full glow is the overhead material's own tint.
    for (auto& quad : roomOverheads)
        if (engine::Renderer* r = quad ? quad->GetComponentInChildren<engine::Renderer>(true) : nullptr) {
            if (auto material = r->sharedMaterial()) colorFrom = material->GetColor("_TintColor");
            // The first overhead with a renderer decides; if it has no material, colorFrom keeps
            // its value.
            break;
        }
}

engine::Object* Room::makeOverheadQuad() {
    // The quad lies flat: its plane is turned into the ground plane, so the holder's scale (width, 0,
    // depth) spans the room.
    engine::Object* quad = engine::Object::Create("", gameObject());
    engine::Object* face = engine::Primitives::Create(engine::PrimitiveType::Quad, "Overhead", quad);
    face->transform().setLocalEulerAngles({90, 0, 0});
    if (auto* r = face->GetComponent<engine::Renderer>())
        r->setSharedMaterial(engine::Materials::Load(kOverheadMaterial));
    return quad;
}

void Room::Update() {
    if (!overheadGlowEnabled) return;
    // PingPong runs 0 to 1 and back in two seconds, so t peaks at 0.5: a full alpha of 0.8 pulses
    // between 0 and 0.4.
    float t = 0.5f * engine::Mathf::PingPong(engine::Time::realtimeSinceStartup(), 1.0f);
    overheadTint = engine::Color::Lerp(colorTo, colorFrom, t);
    tintOverheads();
}

void Room::tintOverheads() {
    for (auto& quad : roomOverheads)
        if (quad)
            for (engine::Renderer* r : quad->GetComponentsInChildren<engine::Renderer>(true))
                r->material()->SetColor("_TintColor", overheadTint);
}

void Room::OnDestroy() {
    if (!allRooms_) return;
    // Keep the indices of the other rooms: the destroyed room's slot reads as none.
    std::replace(allRooms_->begin(), allRooms_->end(), this, static_cast<Room*>(nullptr));
    // The last room of the list gone, the list goes with its scene: the next scene's rooms make their own,
    // however that scene is loaded.
    if (std::all_of(allRooms_->begin(), allRooms_->end(), [](const Room* r) { return r == nullptr; }))
        allRooms_.reset();
    layoutChanged();
}

void Room::ToggleOverheadGlow(bool enable) {
    overheadGlowEnabled = enable;
    // Starts from the transparent colour, so the glow fades in instead of showing the tint of its
    // last use.
    overheadTint = colorTo;
    for (auto& quad : roomOverheads)
        if (quad) quad->SetActive(enable);
    tintOverheads();
}

void Room::FindDoors() {
    doorVecs.clear();
    std::vector<GridCell*> found;
    forEachGridCell([&](GridCell& cell) {
        // Cells are compared by address, so a door cell is stored once even if the grid yields it
        // twice.
        if (cell.isDoor() && std::find(found.begin(), found.end(), &cell) == found.end()) {
            found.push_back(&cell);
            doorVecs.push_back(cell.ToVector2());
        }
    });
}

void Room::FindTacticalPositions() {
    tacticalPositions.clear();
    for (TacticalPosition* tp : engine::World::FindObjectsOfType<TacticalPosition>(true)) {
        GridCell* cell = tp->cell();
        // Positions without a cell belong to no room and are left out.
        if (cell && cell->MyRoom() == this) tacticalPositions.emplace_back(tp);
    }
}

std::vector<Character*> Room::getAllOccupants() {
    std::vector<Character*> all;
    forEachGridCell([&](GridCell& cell) {
        // Nothing removes duplicates: a character listed by two cells appears twice.
        for (size_t i = 0; i < cell.occupants.size(); ++i) all.push_back(cell.occupant(i));
    });
    return all;
}

void Room::seeAllCells() {
    forEachGridCell([](GridCell& cell) { cell.seen(); });
}

void Room::unseeAllCells() {
    forEachGridCell([](GridCell& cell) { cell.unseen(); });
}

bool Room::isClear() {
    // Dead enemies don't count, and an empty room is clear.
    for (Character* c : getAllOccupants())
        if (c->isEnemy() && !c->isDead()) return false;
    return true;
}

// Gives at most one placement per cell, facing the soldier who decided it. Soldiers are tried in
// list order, and those out of the game or in another room are passed over, so with no soldier in
// the room the result is empty.
std::vector<std::shared_ptr<CharacterPlacement>> Room::placesWithCoverFromPlayers() {
    std::vector<std::shared_ptr<CharacterPlacement>> places;
    GameManager* manager = GameManager::m.get();
    if (!manager) return places;
    forEachGridCell([&](GridCell& cell) {
        if (!cell.isPassable()) return;
        for (const engine::Ref<PlayerCharacter>& soldier : manager->playerCharacters) {
            if (!soldier || soldier->isOutOfTheGame()) continue;
            GridCell* soldierCell = soldier->MyGridCell();
            if (!soldierCell || soldierCell->MyRoom() != this) continue;
            float facing = cell.angleToFaceCell(*soldierCell);
            if (GridCell* lean = cell.cellLeaningIntoForCover(facing)) {
                // The return leaves only this cell's callback: a lean from which the soldier can't
                // be shot rejects the cell without trying the other soldiers.
                if (LineHelper::shotBlocked(*lean, *soldierCell)) return;
                places.push_back(std::make_shared<CharacterPlacement>(&cell, facing));
                return;
            }
            // Without a lean, the cell needs both a clear shot and half cover; failing either, the
            // next soldier is tried.
            if (!LineHelper::shotBlocked(cell, *soldierCell) && cell.hasHalfCoverFromCell(*soldierCell)) {
                places.push_back(std::make_shared<CharacterPlacement>(&cell, facing));
                return;
            }
        }
    });
    return places;
}
