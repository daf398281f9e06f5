#pragma once
#include <cstdint>
#include <vector>

class Character;
class GameManager;
class EnemyCharacter;
class GridCell;
class Room;

// An enemy's summary of its situation, rebuilt from its memory and the battle's soldiers before each
// behaviour selection: its room and the rooms next to it, where it believes opponents are, which doors
// matter, and the cover between it and the soldiers it is fighting.
class BehaviorKnowledge {
public:
    explicit BehaviorKnowledge(EnemyCharacter& owner) : character(&owner) {}

    EnemyCharacter* character;
    Room* myRoom = nullptr;
    // One slot per door of myRoom, in the room's door order: the room beyond that door, or none.
    std::vector<Room*> adjacentRooms;
    bool playerInRoom = false;
    int32_t numPlayersInRoom = 0;
    std::vector<Room*> roomsPlayersMightBeIn;
    std::vector<Room*> safeRooms;
    // Parallel to safeRooms: the door of myRoom leading to each.
    std::vector<GridCell*> safeDoors;
    std::vector<Room*> superSafeRooms;
    std::vector<GridCell*> doorsOfInterest;
    std::vector<GridCell*> opposingCells;
    std::vector<Character*> guysEngagedWith;
    int32_t numHaveHalfCoverFrom = 0;
    int32_t numHaveFullCoverFrom = 0;
    int32_t numOpposingInHalfCover = 0;
    int32_t numOpposingInFullCover = 0;

    void refreshKnowledge(const GameManager& battle);

private:
    void refreshEngagement(const GameManager& battle);
    void refreshRooms();
    void markRoom(Room* room);
};
