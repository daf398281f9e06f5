#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "mission/Zone.h"

class CharacterPlacement;
class TacticalPosition;

// A zone that is revealed as a unit: its door cells, the enemies' holding spots in it and the overhead quads
// that can highlight it. A cell belongs to the first room of the level's room list that holds it.
class Room : public Zone {
public:
    struct RoomOverheadOffset {
        int32_t xMin = 0, zMin = 0, xMax = 0, zMax = 0;
        int32_t TotalX() const { return xMin + xMax; }
        int32_t TotalZ() const { return zMin + zMax; }
    };

    int32_t roomId = 0;
    float cameraHeight = 0;
    bool rotate90Degs = false;
    std::vector<GridCell*> doors;
    std::vector<engine::Vector2> doorVecs;
    // The holding spots marked inside the room, in scene order (FindTacticalPositions).
    std::vector<engine::Ref<TacticalPosition>> tacticalPositions;
    engine::Ref<engine::Object> roomIntelIconLocation;
    std::vector<engine::Ref<engine::Object>> roomOverheads;
    engine::Ref<engine::Object> roomOverheadPrefab;
    float roomOverheadHeight = 2;
    std::vector<engine::Ref<engine::Object>> roomCams;
    bool overheadGlowEnabled = false;
    // Seen from the battle's start, before any door opens (a player-made level's one room).
    bool revealedAtStart = false;
    engine::Color colorFrom = engine::Color::white();
    engine::Color colorTo = engine::Color::clear();
    float firstCameraRotation = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Zone::VisitFields(s, visit);
        visit("doorVecs", s.doorVecs);
        visit("roomOverheadHeight", s.roomOverheadHeight);
        visit("revealedAtStart", s.revealedAtStart);
    }
    std::vector<RoomOverheadOffset> roomOverheadOffsets;
    // The tint every overhead quad carries now; the renderer draws the quads with it.
    engine::Color overheadTint = engine::Color::clear();

    // Every room of the level in scene order; none until the first room registers.
    static const std::optional<std::vector<Room*>>& allRooms() { return allRooms_; }
    static void setAllRooms(std::optional<std::vector<Room*>> rooms);
    // The rooms to search for a cell: the registered list, else every room found in the scene.
    static std::vector<Room*> roomsInOrder();

    virtual void FindDoors();
    // Collects the scene's tactical position markers whose cell lies in this room, in scene order.
    virtual void FindTacticalPositions();
    virtual std::vector<Character*> getAllOccupants();
    virtual void seeAllCells();
    virtual std::vector<std::shared_ptr<CharacterPlacement>> placesWithCoverFromPlayers();
    virtual void unseeAllCells();
    virtual bool isClear();
    void ToggleOverheadGlow(bool enable);
    // The material of the overhead quads a level gives no template for.
    static constexpr const char* kOverheadMaterial = "Material/RoomOverhead";

protected:
    void Awake() override;
    engine::Object* makeOverheadQuad();
    void tintOverheads();
    void Update() override;
    void OnDestroy() override;

private:
    void makeOverheads();
    // The grid cell of a stored door coordinate; none off the grid and, logged, when it is refused.
    GridCell* doorCellAt(const GridManager::Grid* grid, engine::Vector2 stored) const;
    template <class Fn>
    void forEachGridCell(Fn fn) const;

    static inline std::optional<std::vector<Room*>> allRooms_;
};
